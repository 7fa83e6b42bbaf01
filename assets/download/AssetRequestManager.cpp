/*
 * Gives the three request queues an owner for their routines and steps them once per frame, and
 * offers text-file helpers beside them. The text download does not pass through a queue: it runs
 * its own downloader as a routine on this component and reports through callbacks, so the queue
 * limits do not apply to it.
 */
#include "assets/download/AssetRequestManager.h"

#include "assets/download/HTTPDownloader.h"
#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/storage/FileUtil.h"

namespace vg {

namespace {

// Both arguments are taken by value because the routine outlives the call that made it.
engine::Routine WaitThenCall(float seconds, std::function<void()> callback) {
    co_await engine::WaitForSeconds(seconds);
    if (callback) callback();
}

}  // namespace

void AssetRequestManager::OnCreate() {
    SceneSingleton::OnCreate();
    // A duplicate instance leaves before its queues are given an owner.
    if (IsDuplicate()) return;
    _downloadContentQueue.Setup(this);
    _downloadQueue.Setup(this);
    _readQueue.Setup(this);
}

void AssetRequestManager::OnDestroy() {
    SceneSingleton::OnDestroy();
}

void AssetRequestManager::OnFrame() {
    _downloadContentQueue.Update();
    _downloadQueue.Update();
    _readQueue.Update();
}

std::string AssetRequestManager::ReadTextFile(const std::string& localPath) {
    engine::Log::Debug(Tag() + "Reading local file: " + localPath);
    auto text = engine::FileUtil::ReadText(localPath);
    // The caller gets the same empty string for an unreadable file and for an empty one; only the
    // warning tells them apart.
    if (!text) {
        engine::Log::Warning(Tag() + "Could not read the text file: " + localPath + "\n" +
                             "The file is missing or cannot be read.");
        return {};
    }
    return *text;
}

bool AssetRequestManager::WriteTextFile(const std::string& localPath, const std::string& text) {
    engine::Log::Debug(Tag() + "Writting local file: " + localPath);
    if (!engine::FileUtil::WriteTextAtomic(localPath, text)) {
        engine::Log::Warning(Tag() + "Could not write the text file: " + localPath + "\n" +
                             "The file or its folder cannot be written.");
        return false;
    }
    return true;
}

engine::Routine AssetRequestManager::DownloadTextFile(std::string url,
                                                      std::function<void(const std::string&)> success,
                                                      std::function<void()> failure) {
    engine::Log::Debug(Tag() + "Starting download :" + url);
    auto downloader = HTTPDownloader::Create(url);
    // The default of 4 << 20 is 4194304 bytes.
    downloader->_maxBytes = _maxTextFileBytes;
    auto run = StartRoutine(HTTPDownloader::Download(downloader, {}, 1), "DownloadTextFile");
    co_await run;
    // The downloader is held by this routine, so its state and bytes can still be read after the
    // download routine has ended.
    if (downloader->DownloadState() != AssetRequest::State::Successful) {
        engine::Log::Warning(Tag() + "Download error. Could not download: " + url);
        if (failure) failure();
        co_return;
    }
    // The try also covers the success callback: if that throws, the exception is logged and the
    // failure callback runs as well. The bytes are copied into the string as they are, with no
    // change of encoding.
    try {
        const auto& bytes = downloader->Bytes();
        const std::string text(bytes.begin(), bytes.end());
        if (success) success(text);
    } catch (...) {
        engine::Log::Warning(Tag() + "Could not convert downloaded file to text: " + url + "\n" +
                             engine::CurrentExceptionMessage());
        if (failure) failure();
    }
}

void AssetRequestManager::WaitFor(float seconds, std::function<void()> callback) {
    StartRoutine(WaitThenCall(seconds, std::move(callback)), "WaitFor");
}

}  // namespace vg
