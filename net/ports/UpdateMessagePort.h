#pragma once

#include <string>

// The loading scene's update and pause panel body (`UpdateMessage.body`).
class UpdateMessagePort {
public:
    virtual ~UpdateMessagePort() = default;
    virtual void setBody(const std::string& text) = 0;
};
