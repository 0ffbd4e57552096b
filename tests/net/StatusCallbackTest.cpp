// The status callback: synchronous delivery in subscription order, re-entrant posts, and
// subscribers that come and go while a report is being delivered.
#include <gtest/gtest.h>

#include "net/QelEventCallBack.h"

namespace {

using E = Enum_QelEvent;
using S = Enum_EventStatus;

}  // namespace

// Both subscribers write to one log, so it shows their order as well as their arguments: "a1x" is
// the first subscriber, event number 1 and the text "x". The log is read straight after post,
// which works only because delivery is finished when post returns.
TEST(StatusCallback, DeliversToEverySubscriberInOrder) {
    QelEventCallBack callback;
    std::vector<std::string> seen;
    callback.add([&](E e, S, const std::string& t) { seen.push_back("a" + std::to_string(int(e)) + t); });
    callback.add([&](E e, S, const std::string& t) { seen.push_back("b" + std::to_string(int(e)) + t); });
    callback.post(E::QelConnect, S::Running, "x");
    EXPECT_EQ(seen, (std::vector<std::string>{"a1x", "b1x"}));
}

// Reports are not held for later subscribers: one added after the post hears nothing.
TEST(StatusCallback, AReportWithoutSubscribersIsDropped) {
    QelEventCallBack callback;
    callback.post(E::QelConnect, S::Fail, "nobody");
    int calls = 0;
    callback.add([&](E, S, const std::string&) { ++calls; });
    EXPECT_EQ(calls, 0);
}

TEST(StatusCallback, ChangesDuringAReportCountFromTheNextReport) {
    QelEventCallBack callback;
    std::vector<std::string> seen;
    // Declared ahead of the lambda, which captures them by reference: second gets its value only
    // after the first subscription, but before any report is posted.
    QelEventCallBack::Subscription second = 0, late = 0;
    QelEventCallBack::Subscription first = callback.add([&](E, S, const std::string& t) {
        seen.push_back("first " + t);
        if (t == "1") {
            callback.remove(second);  // still hears report 1
            late = callback.add([&](E, S, const std::string& u) { seen.push_back("late " + u); });
        }
    });
    second = callback.add([&](E, S, const std::string& t) { seen.push_back("second " + t); });
    callback.post(E::UpdateDataEvent, S::Running, "1");
    callback.post(E::UpdateDataEvent, S::Running, "2");
    EXPECT_EQ(seen, (std::vector<std::string>{"first 1", "second 1", "first 2", "late 2"}));
    EXPECT_TRUE(callback.contains(first));
    EXPECT_TRUE(callback.contains(late));
    EXPECT_FALSE(callback.contains(second));
}

// The outer report reaches self, which removes itself and posts the inner one. That new report
// skips self and goes to the other subscriber, and then the outer delivery resumes. The inner
// event differs from InitDataEvent, so the handler could not post again even if it were still
// called.
TEST(StatusCallback, ASubscriberMayRemoveItselfAndPostReentrantly) {
    QelEventCallBack callback;
    std::vector<std::string> seen;
    QelEventCallBack::Subscription self = 0;
    self = callback.add([&](E e, S, const std::string& t) {
        seen.push_back("self " + t);
        if (e == E::InitDataEvent) {
            callback.remove(self);
            callback.post(E::UpdateDataEvent, S::Running, "inner");
        }
    });
    callback.add([&](E, S, const std::string& t) { seen.push_back("other " + t); });
    callback.post(E::InitDataEvent, S::Success, "outer");
    // The inner report comes before the outer one reaches the second subscriber.
    EXPECT_EQ(seen, (std::vector<std::string>{"self outer", "other inner", "other outer"}));
    EXPECT_EQ(callback.count(), 1u);
}
