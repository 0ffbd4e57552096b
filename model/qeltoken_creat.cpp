#include "model/qeltoken_creat.h"

#include "platform/SecureRandom.h"

#include <ctime>
#include <cstdio>

std::string qeltoken_creat::x;
std::string qeltoken_creat::y;
std::string qeltoken_creat::z;
std::string qeltoken_creat::xyz;
std::string qeltoken_creat::strToken;

namespace {

std::string twoDigits(int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

}  // namespace

void qeltoken_creat::radom() {
  x = std::to_string(platform::SecureRandom::uniform(10));
  y = std::to_string(platform::SecureRandom::uniform(10));
  z = std::to_string(platform::SecureRandom::uniform(10));
  xyz = x + y + z;
}

void qeltoken_creat::qeltoken_ct(int mode) { qeltoken_ct(mode, std::chrono::system_clock::now()); }

void qeltoken_creat::qeltoken_ct(int mode, std::chrono::system_clock::time_point now) {
  radom();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  const auto sinceEpoch = now.time_since_epoch();
  const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(
                          sinceEpoch - std::chrono::duration_cast<std::chrono::seconds>(sinceEpoch))
                          .count();
  char millisText[16];
  std::snprintf(millisText, sizeof millisText, "%03d", static_cast<int>((millis + 1000) % 1000));
  char yearText[16];
  std::snprintf(yearText, sizeof yearText, "%04d", local.tm_year + 1900);

  std::string token = xyz;
  token += twoDigits(local.tm_sec);
  token += twoDigits(local.tm_hour);
  token += yearText[0];
  token += twoDigits(local.tm_mday);
  token += yearText[2];
  token += millisText;
  token += twoDigits(local.tm_mon + 1);
  token += yearText[1];
  token += twoDigits(local.tm_min);
  token += yearText[3];
  if (mode == 3) {
    token += "gu";
  } else if (mode == 2) {
    token += "fb";
  } else if (mode == 1) {
    token += "ap";
  }
  strToken = token;
}
