#include "state/GiftOrderBook.h"

#include <algorithm>

#include "model/Enum_OrderStatus.h"
#include "model/JsonSettings.h"
#include "model/JsonWriter.h"
#include "platform/services/Services.h"

namespace {

// One entry a line: order ids, or orders as one-line JSON texts.
std::vector<std::string> lines(const char* entry) {
    std::vector<std::string> out;
    const std::optional<std::string> text = platform::Services::current().saveStore.load(entry);
    if (!text) return out;
    std::size_t from = 0;
    while (from < text->size()) {
        std::size_t end = text->find('\n', from);
        if (end == std::string::npos) end = text->size();
        if (end > from) out.push_back(text->substr(from, end - from));
        from = end + 1;
    }
    return out;
}

void keep(const char* entry, const std::vector<std::string>& rows) {
    platform::SaveStore& store = platform::Services::current().saveStore;
    if (rows.empty()) {
        store.remove(entry);
        return;
    }
    std::string text;
    for (const std::string& row : rows) text += row + '\n';
    store.save(entry, text);
}

bool is(const Sys_Gift_Order& order, Enum_OrderStatus status) {
    return order.SysOrderMain.som_status == static_cast<std::int32_t>(status);
}

}  // namespace

void GiftOrderBook::markPaid(const Guid& order) {
    std::vector<std::string> ids = lines(kPaidEntry);
    const std::string id = order.toString();
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    keep(kPaidEntry, ids);
}

bool GiftOrderBook::isPaid(const Guid& order) {
    const std::vector<std::string> ids = lines(kPaidEntry);
    return std::find(ids.begin(), ids.end(), order.toString()) != ids.end();
}

void GiftOrderBook::markLost(const Sys_Gift_Order& order) {
    std::vector<std::string> rows;
    for (const Sys_Gift_Order& kept : lostOrders())
        if (kept.SysOrderMain.gu_id != order.SysOrderMain.gu_id) rows.push_back(JsonWriter::write(kept));
    rows.push_back(JsonWriter::write(order));
    keep(kLostEntry, rows);
}

std::vector<Sys_Gift_Order> GiftOrderBook::lostOrders() {
    std::vector<Sys_Gift_Order> out;
    for (const std::string& row : lines(kLostEntry)) {
        Sys_Gift_Order order;
        if (JsonSettings().readRecord(row, order)) out.push_back(std::move(order));
    }
    return out;
}

void GiftOrderBook::settle(const Sys_Gift_Order& accepted) {
    const std::string id = accepted.SysOrderMain.gu_id.toString();
    if (is(accepted, Enum_OrderStatus::GiftOrder_2) || is(accepted, Enum_OrderStatus::GiftOrder_3)) {
        std::vector<std::string> ids = lines(kPaidEntry);
        const auto end = std::remove(ids.begin(), ids.end(), id);
        if (end != ids.end()) {
            ids.erase(end, ids.end());
            keep(kPaidEntry, ids);
        }
    }
    if (is(accepted, Enum_OrderStatus::GiftOrder_6)) {
        std::vector<std::string> rows;
        bool found = false;
        for (const Sys_Gift_Order& kept : lostOrders()) {
            if (kept.SysOrderMain.gu_id == accepted.SysOrderMain.gu_id)
                found = true;
            else
                rows.push_back(JsonWriter::write(kept));
        }
        if (found) keep(kLostEntry, rows);
    }
}
