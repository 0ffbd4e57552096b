/*
 * Turns the device's own record into JSON text and back, with a descriptor that names its fields.
 * Times are held as texts, made by timeText and read by readTime, so the two must agree on one
 * form. Saving and loading the text is left to the caller.
 */
#include "state/LocalInfo.h"

#include <chrono>
#include <vector>

#include "model/JsonReader.h"
#include "model/JsonWriter.h"
#include "model/QelShare.h"

const RecordDescriptor& LocalInfo::descriptor() {
    // The descriptor is given the address of this object, so it must be static and built first.
    static const LocalInfo defaults;
    // A field added to the struct does not enter this list by itself; it needs its own NF_FIELD
    // entry.
    static const RecordDescriptor d("LocalInfo", &defaults,
                                    {
                                        NF_FIELD(LocalInfo, NubuStatusTime),  NF_FIELD(LocalInfo, NubuStatus),
                                        NF_FIELD(LocalInfo, LastMapCode),     NF_FIELD(LocalInfo, NubuMood),
                                        NF_FIELD(LocalInfo, NubuMoodTime),    NF_FIELD(LocalInfo, Intimate),
                                        NF_FIELD(LocalInfo, OutColdTime),     NF_FIELD(LocalInfo, GoOutTime),
                                        NF_FIELD(LocalInfo, SQLversion),      NF_FIELD(LocalInfo, CauseOfDeath),
                                        NF_FIELD(LocalInfo, RainEffect),      NF_FIELD(LocalInfo, NotiHarvest),
                                        NF_FIELD(LocalInfo, NotiRain),        NF_FIELD(LocalInfo, NotiWater),
                                        NF_FIELD(LocalInfo, NotiSleep),       NF_FIELD(LocalInfo, CloseNotTime),
                                        NF_FIELD(LocalInfo, CloseNotTimeTo),  NF_FIELD(LocalInfo, CheckSysSeedUpdate),
                                        NF_FIELD(LocalInfo, NotShowMission),  NF_FIELD(LocalInfo, ShowTime),
                                        NF_FIELD(LocalInfo, SleepDate),       NF_FIELD(LocalInfo, Goost_Gold),
                                        NF_FIELD(LocalInfo, Goost_Farm_Coin), NF_FIELD(LocalInfo, Bat_Farm_Coin),
                                        NF_FIELD(LocalInfo, Mummy_Farm_Coin), NF_FIELD(LocalInfo, Pumpkin_Time),
                                        NF_FIELD(LocalInfo, LastLoginDay),    NF_FIELD(LocalInfo, NoShowJumpNoti),
                                    });
    return d;
}

LocalInfo LocalInfo::created(DateTime now) {
    LocalInfo info;
    // Taken to whole seconds, the precision of the text form: a record made at 10:20:30 gets
    // 10:20:30 the next day.
    info.GoOutTime = timeText(now.wholeSeconds() + std::chrono::hours(24));
    return info;
}

DateTime LocalInfo::unsetTime() { return QelShare::DefaultTime; }

std::string LocalInfo::timeText(DateTime time) { return time.toString(); }

bool LocalInfo::readTime(std::string_view text, DateTime& out) { return DateTime::parse(text, out); }

std::string LocalInfo::toJson() const { return JsonWriter::write(*this, JsonWriter::Mode::Lenient); }

bool LocalInfo::fromJson(std::string_view text, LocalInfo& out) {
    // Reading into a separate record means a failed read never leaves out half filled.
    LocalInfo record;
    std::vector<std::string> errors;
    JsonReader::Outcome outcome = JsonReader::read(text, record, errors, JsonReader::Mode::Lenient);
    // One error rejects the whole text, even when a record came back.
    if (!outcome.record || !errors.empty()) {
        // These are the plain defaults, not the result of created: GoOutTime is left unset.
        out = LocalInfo();
        return false;
    }
    out = std::move(record);
    return true;
}
