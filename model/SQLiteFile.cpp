#include "model/SQLiteFile.h"

std::string SQLiteFile::getSQLitePath(const std::string& persistentDataPath) {
  return persistentDataPath + "/" + kFileName;
}

std::string SQLiteFile::getSQLitePackagedPath(const std::string& assetPath, platform::PlatformKind kind) {
  const std::string prefix = kind == platform::PlatformKind::IPhone ? "file://" : "";
  return prefix + assetPath + "/" + kFileName;
}
