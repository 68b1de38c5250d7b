// The server as the tool runs it: on the preview port, set up first and
// answering later, for the rest of the process.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/sockets.h"
#include "preview/server.h"
#include "preview_client.h"

namespace {

namespace fs = std::filesystem;

TEST(PreviewPort, IsSetUpBeforeTheBuildAndServedOnTheLoopbackAddressAfterIt) {
    char pattern[] = "/tmp/kela-preview-port-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const fs::path out = pattern;
    std::ofstream(out / "index.js") << "run();";

    {
        Socket holder;
        if (listenTcp("127.0.0.1", kPreviewPort, 1, holder) != ListenFailure::None) {
            fs::remove_all(out);
            GTEST_SKIP() << "another program listens on port " << kPreviewPort;
        }
        testing::internal::CaptureStderr();
        EXPECT_FALSE(startLocalServer(kPreviewPort, out.string()));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "🚨 6931 போர்ட்டில் சர்வரைத் தொடங்க முடியவில்லை!\n");
    }
    ASSERT_TRUE(startLocalServer(kPreviewPort, out.string()));

    // A browser opened before the server thread runs waits in the queue.
    Socket early = connectToServer(kPreviewPort);
    ASSERT_TRUE(early.isOpen());
    ASSERT_TRUE(early.sendAll(addressedTo(kPreviewPort, "GET /index.js HTTP/1.1\r\n\r\n")));
    startPreviewServer();
    EXPECT_EQ(readAll(early),
              "HTTP/1.1 200 OK\r\nContent-Type: application/javascript\r\nContent-Length: 6\r\n"
              "Connection: close\r\n\r\nrun();");

    EXPECT_FALSE(connectTcp("127.0.0.2", kPreviewPort).isOpen());
    fs::remove_all(out);
}

}  // namespace
