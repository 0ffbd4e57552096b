#pragma once

#include <string>
#include <vector>

#include "model/Enum_TransferStatus.h"
#include "model/QelShare.h"
#include "model/RecordDescriptor.h"

// The envelope of most server answers: a result word, when it was made, one JSON text per
// record and the transfer status (the member name of Enum_TransferStatus).
struct TransferInfo {
    std::string result;
    std::string time;
    std::vector<std::string> data;
    std::string status = "finish";

    using Enum_TransferStatus = ::Enum_TransferStatus;

    friend bool operator==(const TransferInfo&, const TransferInfo&) = default;
    static const RecordDescriptor& descriptor();
};
