#pragma once

#include <QObject>

#include <memory>
#include <string>

namespace pelvan {

// One conversation as the serving side sees it. execute carries out one
// command (the text without its terminating zero byte) and answers whether it
// took it; a command it does not understand or cannot carry out is refused.
class DdeServerConversation {
public:
    virtual ~DdeServerConversation() = default;
    virtual bool execute(const std::string& command) = 0;
};

// A service that conversations can be opened with. openConversation answers a
// new conversation on a topic, or null when it refuses the topic. A service
// outlives the conversations it hands out.
class DdeServer {
public:
    virtual ~DdeServer() = default;
    virtual std::unique_ptr<DdeServerConversation> openConversation(const std::string& topic) = 0;
};

// The in-process registry of services. Service names match ignoring ASCII
// letter case; registering a name again replaces the earlier service.
void registerDdeService(const std::string& name, DdeServer& server);
// Removes the service only when `server` is the one registered under name.
void unregisterDdeService(const std::string& name, const DdeServer& server);
DdeServer* findDdeService(const std::string& name);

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
// only when openLink is called.
enum class DdeConnectMode { Automatic, Manual };

// The client side of a conversation with a registered service.
class DdeClientConversation : public QObject {
    Q_OBJECT
public:
    explicit DdeClientConversation(QObject* owner = nullptr);
    ~DdeClientConversation() override;

    DdeConnectMode connectMode() const { return connectMode_; }
    void setConnectMode(DdeConnectMode mode) { connectMode_ = mode; }

    const std::string& service() const { return service_; }
    const std::string& topic() const { return topic_; }

    // Closes any open conversation and points at service and topic; in
    // automatic mode it then opens the conversation. True when it is open
    // (automatic) or the link was set (manual).
    bool setLink(const std::string& service, const std::string& topic);
    // Opens the conversation with the linked service. False when no service
    // of that name is registered or it refuses the topic.
    bool openLink();
    void closeLink();
    bool isOpen() const { return conversation_ != nullptr; }

    // Hands one zero-terminated command to the conversation without waiting
    // for its outcome. True when it was handed over; false when no
    // conversation is open or the service refuses the command. The command
    // may be of any length.
    bool executeMacro(const char* command);

private:
    DdeConnectMode connectMode_ = DdeConnectMode::Automatic;
    std::string service_;
    std::string topic_;
    std::unique_ptr<DdeServerConversation> conversation_;
};

} // namespace pelvan
