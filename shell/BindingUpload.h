#pragma once
// The wait for a binding's member upload: the outcome of the member record's upload (and of
// the account upload sent before it) as the server link reports it. Neither upload has an
// answer of its own on success except the member record's, which the server handles after the
// account's, so a refused account upload is reported before the member record's success.
#include <functional>

#include "net/QelEventCallBack.h"

class QelPhoton_Manager;

class BindingUpload {
public:
    BindingUpload() = default;
    BindingUpload(const BindingUpload&) = delete;
    BindingUpload& operator=(const BindingUpload&) = delete;
    ~BindingUpload() { cancel(); }

    // Listens for the outcome; call it before sending the uploads, whose failure outside a
    // room is reported at once. `done` runs once, with true when the uploads were accepted.
    void start(QelPhoton_Manager& link, std::function<void(bool accepted)> done);
    bool pending() const { return subscription_ != 0; }
    void cancel();

private:
    void finish(bool accepted);

    QelPhoton_Manager* link_ = nullptr;
    QelEventCallBack::Subscription subscription_ = 0;
    std::function<void(bool)> done_;
};
