// The network, loaded on its first call: see SharedLibrary.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>

#include <cstdarg>

#include "engine/core/shared_library.h"

// The signatures are the library's own, whose last fixed parameter is an enumeration; the library
// reads the arguments after it in the same way.
#ifdef __clang__
#pragma clang diagnostic ignored "-Wvarargs"
#endif

SHARED_LIBRARY(Curl, "libcurl.so.4")

// clang-format off
FORWARD_TO_LIBRARY(Curl, CURLcode, curl_global_init, (long flags), (flags))
FORWARD_TO_LIBRARY(Curl, CURL*, curl_easy_init, (void), ())
FORWARD_TO_LIBRARY(Curl, CURLcode, curl_easy_perform, (CURL* curl), (curl))
FORWARD_TO_LIBRARY(Curl, void, curl_easy_cleanup, (CURL* curl), (curl))
FORWARD_TO_LIBRARY(Curl, const char*, curl_easy_strerror, (CURLcode code), (code))
// clang-format on

/// Every option takes one argument, whose type its number tells, as the library reads it.
extern "C" CURLcode curl_easy_setopt(CURL* curl, CURLoption option, ...) {
    static const auto forwarded =
        reinterpret_cast<decltype(&curl_easy_setopt)>(Curl().Symbol("curl_easy_setopt"));
    va_list arguments;
    va_start(arguments, option);
    CURLcode result;
    // On 64-bit systems a curl_off_t is a long, and the first two branches read the same.
    // NOLINTNEXTLINE(bugprone-branch-clone)
    if (option < CURLOPTTYPE_OBJECTPOINT) {
        result = forwarded(curl, option, va_arg(arguments, long));
    } else if (option >= CURLOPTTYPE_OFF_T && option < CURLOPTTYPE_BLOB) {
        result = forwarded(curl, option, va_arg(arguments, curl_off_t));
    } else {
        // Data, strings, lists, blobs and callbacks all travel as a pointer.
        result = forwarded(curl, option, va_arg(arguments, void*));
    }
    va_end(arguments);
    return result;
}

/// Every piece of information is written through the one pointer given.
extern "C" CURLcode curl_easy_getinfo(CURL* curl, CURLINFO info, ...) {
    static const auto forwarded =
        reinterpret_cast<decltype(&curl_easy_getinfo)>(Curl().Symbol("curl_easy_getinfo"));
    va_list arguments;
    va_start(arguments, info);
    const CURLcode result = forwarded(curl, info, va_arg(arguments, void*));
    va_end(arguments);
    return result;
}
