#pragma once
// The suite library's calls, answered from the suite configuration: an ini file that names
// the install folder, the three ini files, the two databases and the active editions.
//
//   [Suite]
//   InstallFolder=.                 ; folders and files relative to the configuration's folder
//   ProjectIni=Ini\Project.ini
//   DrawIni=Ini\Draw.ini
//   OpenDocIni=Ini\OpenDoc.ini
//   ProjectDb=Data\Project.db       ; SQLite files, handed on as initialisation strings
//   LibraryDb=Data\Library.db
//   Editions=3,5                    ; client editions set up in this installation
//
// The file is found at VESKA_SUITE_CONFIG when that is set, else where the session says.
#include <filesystem>

namespace host::suite {
void setConfigFile(const std::filesystem::path& file);
std::filesystem::path configFile();
}  // namespace host::suite

// Buffers are the caller's: 260 bytes for paths, 1024 for initialisation strings.
int queryInstallFolder(char* folder);             // 1 and the folder, no trailing separator
int getProjectIniPath(char* path);
int getDrawIniPath(char* path);
int getOpenDocIniPath(char* path);
int getProjectDbInitString(char* initString);     // non-zero and the string
int getLibraryDbLocation(char* location);         // non-zero and the database's location
int makeDbInitString(const char* location, char* initString);
int isEditionActive(int edition);                 // non-zero when that edition is set up
