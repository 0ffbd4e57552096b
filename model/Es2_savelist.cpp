/*
 * Moves the app record between its typed form and one JSON text in the save store, with the
 * descriptor naming the members for reader and writer. Loading parses into a scratch record and
 * hands it over only on success. Saving works on a copy, so the record itself stays unchanged.
 */
#include "model/Es2_savelist.h"

#include "model/Guid.h"
#include "model/JsonReader.h"
#include "model/JsonWriter.h"

const RecordDescriptor& Es2_savelist::descriptor() {
    static const Es2_savelist defaults;
    static const RecordDescriptor d("Es2_savelist", &defaults,
                                    {
                                        NF_FIELD(Es2_savelist, QELtoken),
                                        NF_FIELD(Es2_savelist, CurrentLoginState),
                                        NF_FIELD(Es2_savelist, Member_Farm_Guid),
                                        NF_FIELD(Es2_savelist, sound_effect),
                                        NF_FIELD(Es2_savelist, music),
                                        NF_FIELD(Es2_savelist, SQLiteVersion),
                                    });
    return d;
}

bool Es2_savelist::load(const platform::SaveStore& store, Es2_savelist& out) {
    // Reset first, so a failing return leaves a default record, not the caller's old values.
    out = Es2_savelist();
    const auto text = store.load(kEntry);
    if (!text) return false;
    Es2_savelist record;
    std::vector<std::string> errors;
    const JsonReader::Outcome outcome = JsonReader::read(*text, record, errors, JsonReader::Mode::Lenient);
    // A text cut off after its opening brace still yields a record, so the errors must be checked
    // too.
    if (!outcome.record || !errors.empty()) return false;
    out = std::move(record);
    return true;
}

bool Es2_savelist::save(platform::SaveStore& store) const {
    Es2_savelist stored = *this;
    if (stored.Member_Farm_Guid.empty()) stored.Member_Farm_Guid = Guid::Empty().toString();
    return store.save(kEntry, JsonWriter::write(stored, JsonWriter::Mode::Lenient));
}
