// The little of HTTP/1.1 that the preview server speaks: the path of a
// request, its decoding, content types and the texts of the answers. Every
// answer closes its connection.
#ifndef KELA_PREVIEW_HTTP_H
#define KELA_PREVIEW_HTTP_H

#include <cstdint>
#include <optional>
#include <string>

// The request path: the text between the first blank of the request and the
// next blank after it. A query string stays part of the path. Nothing when
// either blank is missing.
std::optional<std::string> requestTarget(const std::string& request);

// The request's method: its text before the first blank.
std::string requestMethod(const std::string& request);

// Whether the request was sent to this server by its own name: it has one
// Host header, "127.0.0.1:<port>" or "localhost:<port>" (the name in any
// case). A site that points a name of its own at this machine (DNS
// rebinding) sends that name, and must not read the user's files. Only whole
// header lines count: one cut off at the end of the buffer may be the start
// of another value.
bool isAddressedHere(const std::string& request, int port);

// Decodes "%XY" escapes and "+" (a blank). An escape whose two characters do
// not start with a hexadecimal number leaves its "%" as it is.
std::string urlDecode(const std::string& text);

// The content type for a file path, by its ending (case matters).
std::string getMimeType(const std::string& path);

// The header of a 200 answer with a body of `length` bytes. No answer lets
// scripts of other sites read it: the page and its data are the user's,
// and only the page itself, from the same address, needs them.
std::string okHeader(const std::string& contentType, std::uint64_t length);

// The whole answer for a path that names nothing to serve.
const std::string& notFoundAnswer();

// The whole answer for a method other than GET and HEAD: the preview only
// hands out what a page loads, and changes nothing for a request.
const std::string& methodNotAllowedAnswer();

// The header of an answer, without its body: what HEAD is answered with.
std::string headerOf(const std::string& answer);

#endif  // KELA_PREVIEW_HTTP_H
