// The keyring, loaded on its first call: see SharedLibrary.
#include <libsecret/secret.h>

#include <cstdarg>

#include "engine/core/shared_library.h"

namespace {

/// Reaches the keyring's GLib too, which it loads along with itself.
SHARED_LIBRARY(Secret, "libsecret-1.so.0")

/// The attributes that follow `va`, as the keyring's own calls with a list of them read them.
GHashTable* Attributes(const SecretSchema* schema, va_list va) {
    // Looked up on the first call only and kept for the later ones. The type comes from the
    // header's own declaration, so the pointer cannot drift from it.
    static const auto build = reinterpret_cast<decltype(&secret_attributes_buildv)>(
        Secret().Symbol("secret_attributes_buildv"));
    // Reads name and value pairs from `va` up to the closing null, so a caller's list must end
    // with one.
    return build(schema, va);
}

}  // namespace

// clang-format off
FORWARD_TO_LIBRARY(Secret, GCancellable*, g_cancellable_new, (void), ())
FORWARD_TO_LIBRARY(Secret, void, g_cancellable_cancel, (GCancellable* cancellable), (cancellable))
FORWARD_TO_LIBRARY(Secret, void, g_error_free, (GError* error), (error))
FORWARD_TO_LIBRARY(Secret, void, g_object_unref, (gpointer object), (object))
FORWARD_TO_LIBRARY(Secret, void, g_hash_table_unref, (GHashTable* table), (table))
FORWARD_TO_LIBRARY(Secret, void, secret_password_free, (gchar* password), (password))
FORWARD_TO_LIBRARY(Secret, gboolean, secret_password_storev_sync,
    (const SecretSchema* schema, GHashTable* attributes, const gchar* collection,
     const gchar* label, const gchar* password, GCancellable* cancellable, GError** error),
    (schema, attributes, collection, label, password, cancellable, error))
FORWARD_TO_LIBRARY(Secret, gchar*, secret_password_lookupv_sync,
    (const SecretSchema* schema, GHashTable* attributes, GCancellable* cancellable,
     GError** error),
    (schema, attributes, cancellable, error))
FORWARD_TO_LIBRARY(Secret, gboolean, secret_password_clearv_sync,
    (const SecretSchema* schema, GHashTable* attributes, GCancellable* cancellable,
     GError** error),
    (schema, attributes, cancellable, error))
// clang-format on

namespace {

/// Runs `call` with the attributes that follow `va`, as the keyring's own calls with a list of
/// them do; `failed` when they cannot be read.
template <class Result, class Call>
Result WithAttributes(const SecretSchema* schema, va_list va, Result failed, Call call) {
    GHashTable* attributes = Attributes(schema, va);
    // `error` is left as it was here, so a caller may see a failure with no error set.
    if (attributes == nullptr) {
        return failed;
    }
    // The result is held while the table is released. The calls made here are synchronous, so none
    // still needs the table once it returns.
    const Result result = call(attributes);
    g_hash_table_unref(attributes);
    return result;
}

}  // namespace

// C offers no way to pass a `...` on to another function that takes one. So the list is gathered
// into a table and handed to the variant of the call that accepts a table; lookup and clear below
// do the same.
extern "C" gboolean secret_password_store_sync(const SecretSchema* schema, const gchar* collection,
                                               const gchar* label, const gchar* password,
                                               GCancellable* cancellable, GError** error, ...) {
    va_list va;
    // `error` is named because it is the last parameter before the list.
    va_start(va, error);
    const gboolean stored =
        WithAttributes(schema, va, gboolean(FALSE), [&](GHashTable* attributes) {
            return secret_password_storev_sync(schema, attributes, collection, label, password,
                                               cancellable, error);
        });
    // Must run in the function that called `va_start`, whichever way the attributes turned out, so
    // the result waits in a local until then.
    va_end(va);
    return stored;
}

// Null stands for both a secret that is not there and a failure; `error` tells a failed lookup
// apart. A found text belongs to the caller, who frees it with `secret_password_free`.
extern "C" gchar* secret_password_lookup_sync(const SecretSchema* schema, GCancellable* cancellable,
                                              GError** error, ...) {
    va_list va;
    va_start(va, error);
    // The cast makes `Result` a `gchar*`. A bare `nullptr` would make it `std::nullptr_t`, which
    // cannot hold what the lookup returns.
    gchar* found =
        WithAttributes(schema, va, static_cast<gchar*>(nullptr), [&](GHashTable* attributes) {
            return secret_password_lookupv_sync(schema, attributes, cancellable, error);
        });
    va_end(va);
    return found;
}

extern "C" gboolean secret_password_clear_sync(const SecretSchema* schema,
                                               GCancellable* cancellable, GError** error, ...) {
    va_list va;
    va_start(va, error);
    // FALSE also when the attributes could not be read, in which case nothing was asked of the
    // keyring.
    const gboolean cleared =
        WithAttributes(schema, va, gboolean(FALSE), [&](GHashTable* attributes) {
            return secret_password_clearv_sync(schema, attributes, cancellable, error);
        });
    va_end(va);
    return cleared;
}
