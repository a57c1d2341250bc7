#pragma once

#include <filesystem>
#include <string>

class HttpClient;

struct SheetAccess {
    std::string baseUrl;
    std::string sheetId;
    std::string apiKey;
};

/// Replaces the imported tables in `directory` by the spreadsheet's, and says what changed. All or
/// nothing: it throws, naming the ranges or the field at fault, and has then written no file.
std::string ImportBalance(const std::filesystem::path& directory, const SheetAccess& access,
                          HttpClient& http);
