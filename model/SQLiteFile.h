#pragma once

#include "platform/DeviceFacts.h"

#include <string>

// Where the local database lives on the device and where the app package carries its
// ready copy.
class SQLiteFile {
 public:
  static constexpr const char* kFileName = "qelvarndata6.db";

  // The persistent-data folder, "/" and the file name.
  static std::string getSQLitePath(const std::string& persistentDataPath);
  // The packaged copy's address: the asset folder, "/" and the file name, as a "file://"
  // address on an iPhone, where the web request needs one to read the package.
  static std::string getSQLitePackagedPath(const std::string& assetPath, platform::PlatformKind kind);
};
