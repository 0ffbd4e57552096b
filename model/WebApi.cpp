/*
 * Turns a list of request members into a JSON object, posts it and settles the reply into one
 * result record. Transport errors, a status that is not ok and a body that cannot be read as an
 * object all meet in one failure string, which is turned into the error result at the end.
 */
#include "model/WebApi.h"

#include "model/JsonReader.h"
#include "model/JsonWriter.h"
#include "platform/PlatformLog.h"

WebApi::WebApi(platform::WebClient client, std::string address, std::string secretKey)
    : webApi(std::move(address)), client_(std::move(client)), secretKey_(std::move(secretKey)) {}

std::string WebApi::requestBody(const ApiParms& ApiParmDic) {
    std::string body = "{";
    for (const auto& [parm, value] : ApiParmDic) {
        // Before the first member the body holds just the opening brace, so a size above 1 means a
        // comma is due; an empty list gives "{}".
        if (body.size() > 1) body += ',';
        JsonWriter::appendString(body, enumName(parm));
        body += ':';
        JsonWriter::appendString(body, value);
    }
    return body + "}";
}

bool WebApi::setWebApiInfo(const ApiParms& ApiParmDic, ApiBack_ResultInfo& ResultInfo) const {
    ResultInfo = ApiBack_ResultInfo();
    const std::string address = webApi;
    if (platform::debugEnabled()) {
        for (const auto& [parm, value] : ApiParmDic) {
            if (parm == Enum_ApiParm::WorkCode) platform::logDebug("WebAPI WorkCode " + value);
        }
    }

    std::string failure;
    const platform::WebResponse response = client_.postJson(address, requestBody(ApiParmDic));
    if (!response.answered) {
        failure = response.error;
    } else if (!response.ok()) {
        failure = "status " + std::to_string(response.status);
    } else {
        // Extra or mistyped members do not fail the answer; only a body that is no JSON object does.
        ApiBack_ResultInfo answer;
        // The body is read into a separate record, so one that fails part-way leaves nothing of
        // itself in ResultInfo.
        std::vector<std::string> ignored;
        const JsonReader::Outcome outcome = JsonReader::read(response.body, answer, ignored);
        if (outcome.record && outcome.wellFormed) {
            ResultInfo = std::move(answer);
        } else {
            failure = "the answer is not a JSON object";
        }
    }
    if (!failure.empty()) {
        ResultInfo.result = ApiBack_ResultInfo::getApiBack_ResultString(Enum_ResultItem::Error);
        ResultInfo.desc = kConnectionFailure;
        if (platform::debugEnabled()) platform::logDebug("WebAPI連接有誤:" + failure);
    }
    return ApiBack_ResultInfo::getApiBack_ResultEnum(ResultInfo.result) == Enum_ResultItem::OK;
}
