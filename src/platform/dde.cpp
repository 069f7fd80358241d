/*
 * Keeps an in-process table of named services and lets a client object open a conversation with
 * one and hand it commands. The table holds bare pointers keyed by the lowercased name, so a
 * service has to be unregistered, for instance by DdeServiceRegistration going out of scope,
 * before it is destroyed. A client owns its conversation and drops it on closeLink, on a new link
 * and on destruction.
 */
#include "platform/dde.h"

#include "platform/textfile.h"

#include <map>

namespace pelvan {

namespace {

std::string serviceKey(const std::string& name) {
    std::string key;
    key.reserve(name.size());
    for (char c : name)
        key += asciiLower(c);
    return key;
}

// A function-local static, so the table exists on first use whatever the order of static
// initialisation.
std::map<std::string, DdeServer*>& registry() {
    static std::map<std::string, DdeServer*> services;
    return services;
}

} // namespace

void registerDdeService(const std::string& name, DdeServer& server) {
    registry()[serviceKey(name)] = &server;
}

void unregisterDdeService(const std::string& name, const DdeServer& server) {
    auto& services = registry();
    const auto found = services.find(serviceKey(name));
    // The pointer check keeps a registration that was replaced under the same name from removing
    // its successor.
    if (found != services.end() && found->second == &server)
        services.erase(found);
}

DdeServer* findDdeService(const std::string& name) {
    const auto& services = registry();
    const auto found = services.find(serviceKey(name));
    return found == services.end() ? nullptr : found->second;
}

DdeServiceRegistration::DdeServiceRegistration(std::string name, DdeServer& server)
    : name_(std::move(name)), server_(server) {
    registerDdeService(name_, server_);
}

DdeServiceRegistration::~DdeServiceRegistration() {
    unregisterDdeService(name_, server_);
}

DdeClientConversation::DdeClientConversation(QObject* owner) : QObject(owner) {}

DdeClientConversation::~DdeClientConversation() {
    closeLink();
}

bool DdeClientConversation::setLink(const std::string& service, const std::string& topic) {
    closeLink();
    service_ = service;
    topic_ = topic;
    // In manual mode the link is only remembered; executeMacro fails until openLink succeeds.
    return connectMode_ == DdeConnectMode::Automatic ? openLink() : true;
}

bool DdeClientConversation::openLink() {
    closeLink();
    DdeServer* server = findDdeService(service_);
    if (server == nullptr)
        return false;
    conversation_ = server->openConversation(topic_);
    return conversation_ != nullptr;
}

void DdeClientConversation::closeLink() {
    conversation_.reset();
}

bool DdeClientConversation::executeMacro(const char* command) {
    if (conversation_ == nullptr || command == nullptr)
        return false;
    return conversation_->execute(std::string(command));
}

} // namespace pelvan
