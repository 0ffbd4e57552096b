/*
 * Turns the server link's stream of events into one yes-or-no callback: start subscribes, the
 * first deciding event goes to finish, and cancel drops both subscription and callback without
 * reporting.
 */
#include "shell/BindingUpload.h"

#include "net/QelPhoton_Manager.h"

void BindingUpload::start(QelPhoton_Manager& link, std::function<void(bool)> done) {
    cancel();
    link_ = &link;
    done_ = std::move(done);
    subscription_ = link.QelEventCallBack.add([this](Enum_QelEvent event, Enum_EventStatus status, const std::string&) {
        // A successful account write passes this filter but matches neither branch below, so the
        // wait goes on.
        if (event != Enum_QelEvent::WriteMemberData && event != Enum_QelEvent::WriteMemberAccount) return;
        if (status == Enum_EventStatus::Fail)
            finish(false);
        else if (status == Enum_EventStatus::Success && event == Enum_QelEvent::WriteMemberData)
            finish(true);
    });
}

void BindingUpload::cancel() {
    // The link may be gone already (log-out, scene change): its subscriptions went with it.
    if (subscription_ != 0 && link_ == QelPhoton_Manager::instance() && link_)
        link_->QelEventCallBack.remove(subscription_);
    subscription_ = 0;
    link_ = nullptr;
    done_ = nullptr;
}

void BindingUpload::finish(bool accepted) {
    // Moved out first because cancel clears done_; calling it last lets the callback start a new
    // wait.
    std::function<void(bool)> done = std::move(done_);
    cancel();
    if (done) done(accepted);
}
