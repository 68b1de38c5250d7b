// One connection of the preview server: read the request, answer it, close.
#ifndef KELA_PREVIEW_CONNECTION_H
#define KELA_PREVIEW_CONNECTION_H

#include <string>

#include "platform/sockets.h"

// Bytes of a request that are looked at; the rest is read and dropped.
constexpr std::size_t kRequestLimit = 4096;

// Answers the request on `connection` and closes it. Build output comes from
// `outputFolder`, other files from the working folder. Waits of more than
// `timeoutMs` for the client end the connection. Never throws: whatever goes
// wrong ends this connection only.
void serveConnection(Socket connection, const std::string& outputFolder, int timeoutMs);

#endif  // KELA_PREVIEW_CONNECTION_H
