/*
 * Keeps two lists of orders in the save store, each as one text with one order's JSON per line. A
 * change loads the entry, edits its lines and saves the whole text back; nothing is cached between
 * calls. Reading orders skips lines that do not parse, while changes work on the raw lines and so
 * preserve them. Orders enter through markPaid and markLost and leave through settle.
 */
#include "state/GiftOrderBook.h"

#include <algorithm>

#include "model/Enum_OrderStatus.h"
#include "model/JsonSettings.h"
#include "model/JsonWriter.h"
#include "platform/services/Services.h"

namespace {

// One entry a line: orders as one-line JSON texts.
std::vector<std::string> lines(const char* entry) {
    std::vector<std::string> out;
    const std::optional<std::string> text = platform::Services::current().saveStore.load(entry);
    if (!text) return out;
    std::size_t from = 0;
    while (from < text->size()) {
        std::size_t end = text->find('\n', from);
        // The last line may lack its newline. Empty lines are dropped, so two newlines in a row
        // add no entry.
        if (end == std::string::npos) end = text->size();
        if (end > from) out.push_back(text->substr(from, end - from));
        from = end + 1;
    }
    return out;
}

void keep(const char* entry, const std::vector<std::string>& rows) {
    platform::SaveStore& store = platform::Services::current().saveStore;
    // An empty list removes the entry, which lines then reads back as no rows.
    if (rows.empty()) {
        store.remove(entry);
        return;
    }
    std::string text;
    for (const std::string& row : rows) text += row + '\n';
    store.save(entry, text);
}

std::vector<Sys_Gift_Order> readOrders(const char* entry) {
    std::vector<Sys_Gift_Order> out;
    for (const std::string& row : lines(entry)) {
        Sys_Gift_Order order;
        if (JsonSettings().readRecord(row, order)) out.push_back(std::move(order));
    }
    return out;
}

// The rows of the entry but the order given (a row that cannot be read is kept as it is);
// whether that order was there.
bool without(const char* entry, const Guid& order, std::vector<std::string>& rows) {
    // The rows are appended, so the caller must pass an empty list.
    bool found = false;
    for (const std::string& row : lines(entry)) {
        Sys_Gift_Order kept;
        if (JsonSettings().readRecord(row, kept) && kept.SysOrderMain.gu_id == order)
            found = true;
        else
            rows.push_back(row);
    }
    return found;
}

bool is(const Sys_Gift_Order& order, Enum_OrderStatus status) {
    return order.SysOrderMain.som_status == static_cast<std::int32_t>(status);
}

}  // namespace

void GiftOrderBook::markPaid(const Sys_Gift_Order& order) {
    // An order already kept stays as first written; a second mark changes nothing.
    if (isPaid(order.SysOrderMain.gu_id)) return;
    std::vector<std::string> rows = lines(kPaidEntry);
    rows.push_back(JsonWriter::write(order));
    keep(kPaidEntry, rows);
}

bool GiftOrderBook::isPaid(const Guid& order) {
    const std::vector<Sys_Gift_Order> paid = paidOrders();
    return std::any_of(paid.begin(), paid.end(),
                       [&](const Sys_Gift_Order& kept) { return kept.SysOrderMain.gu_id == order; });
}

std::vector<Sys_Gift_Order> GiftOrderBook::paidOrders() { return readOrders(kPaidEntry); }

void GiftOrderBook::markLost(const Sys_Gift_Order& order) {
    std::vector<std::string> rows;
    // An earlier copy is dropped first, so the newest version replaces it at the end of the list.
    without(kLostEntry, order.SysOrderMain.gu_id, rows);
    rows.push_back(JsonWriter::write(order));
    keep(kLostEntry, rows);
}

std::vector<Sys_Gift_Order> GiftOrderBook::lostOrders() { return readOrders(kLostEntry); }

void GiftOrderBook::settle(const Sys_Gift_Order& accepted) {
    const Guid& id = accepted.SysOrderMain.gu_id;
    std::vector<std::string> rows;
    // The entry is rewritten only when the status matches and the order was found, so other writes
    // leave it untouched.
    if ((is(accepted, Enum_OrderStatus::GiftOrder_2) || is(accepted, Enum_OrderStatus::GiftOrder_3)) &&
        without(kPaidEntry, id, rows))
        keep(kPaidEntry, rows);
    // The call above fills rows even when it finds nothing; uncleared, paid rows would be saved
    // into the lost entry.
    rows.clear();
    if (is(accepted, Enum_OrderStatus::GiftOrder_6) && without(kLostEntry, id, rows)) keep(kLostEntry, rows);
}
