#pragma once

#include <QObject>

#include <memory>
#include <string>

namespace pelvan {

// One conversation as the serving side sees it. Execute carries out one
// command (the text without its terminating zero byte) and answers whether it
// took it; a command it does not understand or cannot carry out is refused.
class DdeServerConversation {
public:
    virtual ~DdeServerConversation() = default;
    virtual bool Execute(const std::string& command) = 0;
};

// A service that conversations can be opened with. Connect answers a new
// conversation on a topic, or null when it refuses the topic. A service
// outlives the conversations it hands out.
class DdeServer {
public:
    virtual ~DdeServer() = default;
    virtual std::unique_ptr<DdeServerConversation> Connect(const std::string& topic) = 0;
};

// The in-process registry of services. Service names match ignoring ASCII
// letter case; registering a name again replaces the earlier service.
void RegisterDdeService(const std::string& name, DdeServer& server);
// Removes the service only when `server` is the one registered under name.
void UnregisterDdeService(const std::string& name, const DdeServer& server);
DdeServer* FindDdeService(const std::string& name);

// Registers a service for the lifetime of the object.
class DdeServiceRegistration final {
public:
    DdeServiceRegistration(std::string name, DdeServer& server);
    ~DdeServiceRegistration();
    DdeServiceRegistration(const DdeServiceRegistration&) = delete;
    DdeServiceRegistration& operator=(const DdeServiceRegistration&) = delete;

private:
    std::string name_;
    DdeServer& server_;
};

// How a client conversation opens: automatically when the link is set, or
// only when OpenLink is called.
enum TDataMode { ddeAutomatic, ddeManual };

// The client side of a conversation with a registered service.
class TDdeClientConv : public QObject {
    Q_OBJECT
public:
    explicit TDdeClientConv(QObject* owner = nullptr);
    ~TDdeClientConv() override;

    TDataMode ConnectMode() const { return connectMode_; }
    void SetConnectMode(TDataMode mode) { connectMode_ = mode; }

    const std::string& DdeService() const { return service_; }
    const std::string& DdeTopic() const { return topic_; }

    // Closes any open conversation and points at service and topic; in
    // automatic mode it then opens the conversation. True when it is open
    // (automatic) or the link was set (manual).
    bool SetLink(const std::string& service, const std::string& topic);
    // Opens the conversation with the linked service. False when no service
    // of that name is registered or it refuses the topic.
    bool OpenLink();
    void CloseLink();
    bool IsOpen() const { return conversation_ != nullptr; }

    // Hands one zero-terminated command to the conversation without waiting
    // for its outcome. True when it was handed over; false when no
    // conversation is open or the service refuses the command. The command
    // may be of any length.
    bool ExecuteMacro(const char* command);

private:
    TDataMode connectMode_ = ddeAutomatic;
    std::string service_;
    std::string topic_;
    std::unique_ptr<DdeServerConversation> conversation_;
};

} // namespace pelvan
