#pragma once

#include <string>

// The short message panel "Message/Message_Pub".
class Message_PubPort {
public:
    virtual ~Message_PubPort() = default;
    virtual void setMessage_(const std::string& text) = 0;
};
