#pragma once

/// Where the device keeps the last login. The two secrets go to the credential store and the rest
/// to the stored settings.
namespace CredentialKeys {

inline constexpr const char* GamerIdKey = "GamerId";
inline constexpr const char* GamerSecretKey = "GamerSecret";
inline constexpr const char* NetworkKey = "GamerNetwork";
inline constexpr const char* NetworkIDKey = "NetworkID";
inline constexpr const char* NetworkSecretKey = "NetworkSecret";
inline constexpr const char* FacebookUserIdKey = "FBUserID";
/// Followed by an account's id: the secret that the backend refused for it, kept aside so that no
/// later login on this device writes over it.
inline constexpr const char* RefusedSecretKeyPrefix = "RefusedGamerSecret.";

}  // namespace CredentialKeys
