/*
 * Reduces a download's end to plain integer codes, so that they fit an `int` field without a cast,
 * and turns an HTTP status into a code and a code into an English message.
 */
#pragma once

namespace gb::Vorlen::Web {

/// How a file download ended.
struct FileDownloaderStatusCode {
  static constexpr int Success = 0;
  static constexpr int UnknownError = 1;
  static constexpr int Timeout = 2;
  static constexpr int FileSaveFailed = 100;
  static constexpr int NoSpaceOnDisk = 101;
  static constexpr int FileAlreadyExist = 102;
  static constexpr int BadWebRequest = 400;
  static constexpr int WebRequestCanceled = 401;
  static constexpr int ServerError = 500;

  // Integer division keeps only the hundreds: 204 gives 2 and so Success, 503 gives 5 and so
  // ServerError. Whatever is left, such as 304, 404 or a status of 0, becomes BadWebRequest.
  static constexpr int AnalyzeHttpStatusCode(int httpStatus) {
    switch (httpStatus / 100) {
      case 2:
        return Success;
      case 5:
        return ServerError;
      default:
        return BadWebRequest;
    }
  }

  /// Null for an unknown code.
  static constexpr const char* GetMessage(int code) {
    // The returned texts are string literals, so a caller may keep the pointer; it must test for
    // null before building a string from it.
    switch (code) {
      case Success:
        return "File has been successfully downloaded.";
      case UnknownError:
        return "Unknown file downloading error.";
      case Timeout:
        return "Request timed out.";
      case FileSaveFailed:
        return "Unknown error while saving file on disk.";
      case NoSpaceOnDisk:
        return "Not enough space on disk to save file.";
      case FileAlreadyExist:
        return "Destination target file exists. Set OverwriteIfExists to true, if you want to "
               "enable file overwrites";
      case BadWebRequest:
        return "Invalid web request.";
      case WebRequestCanceled:
        return "Web request has been cancelled.";
      case ServerError:
        return "Unknown server error.";
      default:
        return nullptr;
    }
  }
};

}  // namespace gb::Vorlen::Web
