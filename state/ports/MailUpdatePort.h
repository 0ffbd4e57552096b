#pragma once

// The mail claim's static counter of acknowledged writes.
class MailUpdatePort {
public:
    virtual ~MailUpdatePort() = default;
    virtual int SaveStage() const = 0;
    virtual void setSaveStage(int stage) = 0;
};
