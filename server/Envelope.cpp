/*
 * Wraps record texts, a result and a time in a TransferInfo and writes it as one JSON text.
 */
#include "server/Envelope.h"

#include "model/JsonWriter.h"
#include "model/TransferInfo.h"

namespace server {

std::string makeEnvelope(const std::vector<std::string>& data, const std::string& result, const DateTime& time) {
    TransferInfo t;
    t.result = result;
    t.time = time.toString();
    t.data = data;
    return JsonWriter::write(t);
}

}  // namespace server
