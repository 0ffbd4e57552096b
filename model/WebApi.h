#pragma once

#include <string>
#include <utility>
#include <vector>

#include "model/ApiBack_ResultInfo.h"
#include "model/Enum_ApiParm.h"
#include "platform/WebClient.h"

// The web interface of the back end: one POST of a small JSON object per operation, answered
// by a small JSON object. The call blocks until it has the answer or has failed; the client's
// time-out bounds it, HTTPS is verified and plain HTTP goes to loopback only.
class WebApi {
public:
    // The request members in the order the caller adds them.
    using ApiParms = std::vector<std::pair<Enum_ApiParm, std::string>>;

    // The answer's text on every failure of the call itself.
    static constexpr const char* kConnectionFailure = "WebAPI連接有誤 !";

    WebApi(platform::WebClient client, std::string address, std::string secretKey);

    // The address of the web interface (path "/api/game"); the server link switches it to
    // the review or development back end, and each call reads it anew.
    std::string webApi;

    const std::string& WebApiPath() const { return webApi; }
    const std::string& WebApiSecretKey() const { return secretKey_; }

    // Performs one call; true exactly when the answer's result is "ok". The answer is always
    // set: on a failure of the call (no connection, a status other than 2xx, time-out, a body
    // that is no JSON object) it is "error" with the connection-failure text.
    bool setWebApiInfo(const ApiParms& ApiParmDic, ApiBack_ResultInfo& ResultInfo) const;

    // The request body: one member per entry, named after the enumeration member.
    static std::string requestBody(const ApiParms& ApiParmDic);

private:
    platform::WebClient client_;
    std::string secretKey_;
};
