// The framework's TCP client: one server, length-prefixed frames both ways, a ping every five
// seconds while connected, and every received message but the ping replies handed to the
// message center for the main thread.
//
// Connecting runs on a dispatcher worker; each connection reads and writes on a thread of its
// own, so a send never blocks its caller, and closing drops the frames not yet written.
// Callbacks run on whichever thread raised them; an owner that touches scene objects from
// them passes the work to the main thread itself. Set the callbacks while not connected.
#pragma once

#include "engine/core/Delegate.h"
#include "framework/net/DataBuffer.h"

#include <sys/socket.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace TarnFramework::NetWork {

class SocketManager {
public:
    static SocketManager& Instance();
    virtual ~SocketManager();

    // Ignored while connected; otherwise starts connecting on a worker and returns.
    void Connect(const std::string& currIP, int currPort);
    // Queues one frame and returns; the connection's thread writes the frames whole, in order.
    // Without a connection the reconnect notice runs and nothing is sent.
    void SendMsg(int protocol, const Bytes& byteMsg);
    // Closes (abandoning a connect under way), then raises OnClose.
    void Close();
    // How long the connecting worker waits before OnTimeOut, in milliseconds.
    void SetTimeOut(int milliSec);
    bool IsConnceted() const;
    // Closes without OnClose and forgets OnClose, OnFailed, OnConnected and OnTimeOut.
    virtual void Dispose();

    static Bytes DataToBytes(int protocol, const Bytes& data);

    // The system call that starts a connect; tests put one in its place that fails as a missing
    // network would. An empty one is the system's own.
    using ConnectCall = std::function<int(int fd, const sockaddr* address, socklen_t length)>;
    void SetConnectCall(ConnectCall call);

    engine::Action<> OnTimeOut;
    engine::Action<> OnFailed;
    engine::Action<> OnConnected;
    engine::Action<> OnReConnected;
    engine::Action<> OnClose;
    engine::Action<int> OnErrorCode;

private:
    struct Connection;
    SocketManager();

    void connectStep(std::uint64_t attempt);
    // `err` is the failure of a connect that failed at once, else 0.
    void connectedStep(int fd, std::uint64_t attempt, int err);
    // Reads and writes the connection until it closes.
    void ioLoop(std::shared_ptr<Connection> conn, std::uint64_t id);
    // Writes queued frames while the socket takes them; the failure's code when the stream broke, else 0.
    static int writeSome(Connection& conn);
    void startPing(std::uint64_t id);
    void cancelPing(std::int64_t timerId);
    // Releases the live connection (the one numbered `id`, when given); false when there was none.
    bool closeConnection(std::uint64_t id = 0);
    // Waits for a receive thread that closed its own connection to end.
    void reapReceiveThread();
    void reconnectNotice();
    void raise(engine::Action<> SocketManager::*callback);
    void raiseError(int code);

    mutable std::mutex mutex_;  // guards every field below
    std::string currIP;
    int currPort = 0;
    int timeOutMilliSec = 10;
    float pingloopSec = 5;
    std::int64_t pingTimerId = -1;
    Bytes pingBytes;
    bool isConnected = false;
    std::shared_ptr<Connection> clientSocket;
    std::thread receiveThread;
    std::thread finishedReceive_;  // a receive thread on its way out, after closing its connection
    std::uint64_t attempt_ = 0;    // the latest Connect; a connect of an older one is abandoned
    std::uint64_t current_ = 0;    // the live connection's attempt
    std::thread::id mainThread_;
    ConnectCall connectCall_;
};

}  // namespace TarnFramework::NetWork
