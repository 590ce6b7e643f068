/*
 * Downloads from a local test server that can be told to misbehave, and checks what ends up on
 * disk or in memory. A file download is staged beside its target and replaces it on success, so a
 * failed attempt leaves the old file in place and its staged bytes may let a later one resume with
 * a Range header. Tests queue the server's answers first, then send and step the engine until the
 * request ends. Redirects, certificates, the memory bound and abandoned requests are covered too.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "engine/resources/download/FDownloader.h"
#include "support/engine/PackageTest.h"

namespace {

using namespace Kesmer;
using namespace support;
using namespace testing;
using DownState = FDownloader::DownState;

class Downloader : public PackageTest {
protected:
    Downloader() {
        // Running numbers make the 2000 bytes differ from place to place, so a piece resumed at
        // the wrong offset cannot pass for the right body.
        for (int i = 0; m_body.size() < 2000; ++i) m_body += std::to_string(i) + ",";
        m_body.resize(2000);
        WriteFile(Server.Folder() / "file", m_body);
        WriteFile(DataFolder() / "to/file", "old");
    }

    std::shared_ptr<FDownloader> ToFile(const std::string& tag = "") {
        auto downloader = FDownloader::CreateWebDown(Server.Address() + "file", "GET");
        downloader->SetFilePath(DataFolder() / "to/file");
        downloader->Md5Tag = tag;
        return downloader;
    }

    std::string LastRange() { return Server.TakeRequests().back().Range; }

    std::string m_body;
};

TEST_F(Downloader, WhatAnEarlierRunStagedNeverSpoilsTheFile) {
    // A tagged staged file is resumed 100 bytes before its end: 1000 bytes give bytes=900-, so a
    // damaged tail is fetched anew. Without a tag, or with just 100 bytes, the download starts
    // over. If the server ignores the range, the full body must replace the staged bytes instead
    // of following them, and whatever lies beyond the new end must be cut off.
    const struct {
        const char* Name;
        std::string Tag;
        std::string Staged;
        Misbehaviour Answer;
        std::string Range;
    } cases[] = {
        {"resumes 100 bytes early", "ab", m_body.substr(0, 900) + std::string(100, 'x'), {}, "bytes=900-"},
        {"too short to resume", "ab", std::string(100, 'x'), {}, ""},
        {"no tag", "", std::string(1000, 'x'), {}, ""},
        {"range ignored", "ab", std::string(1000, 'x'), {.IgnoresRange = true}, "bytes=900-"},
        {"longer than the new file", "ab", m_body + std::string(50, 'x'), {}, "bytes=1950-"},
        {"longer, range ignored", "ab", std::string(3000, 'x'), {.IgnoresRange = true}, "bytes=2900-"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Name);
        WriteFile(DataFolder() / "to/file", "old");
        WriteFile(DataFolder() / (each.Tag.empty() ? "to/file.temp" : "to/file_ab.temp"), each.Staged);
        Server.Misbehave("file", each.Answer);
        const auto downloader = ToFile(each.Tag);
        EXPECT_EQ(downloader->Progress(), 0);
        Finish(downloader->Send());

        EXPECT_EQ(LastRange(), each.Range);
        EXPECT_EQ(downloader->State(), DownState::Success) << downloader->Error();
        EXPECT_EQ(downloader->TotalLength(), 2000);
        EXPECT_EQ(downloader->Progress(), 1);
        EXPECT_THAT(AllInstalled(), ElementsAre(Pair("to/file", m_body)));
    }
}

TEST_F(Downloader, AFailureKeepsTheOldFileAndTheNextSendCompletesIt) {
    // Each case sends three times: the first is cut off at 600 bytes, the second asks for the rest
    // and gets the case's answer, the third gets a proper one. NextRange is what the third asks
    // for. It is empty where the staged bytes were discarded, as after status 416. Otherwise the
    // same downloader goes on from the exact byte it reached, without the 100 byte overlap.
    const struct {
        Misbehaviour Answer;
        std::string Error;
        std::string NextRange;
    } cases[] = {
        {{.DropsAt = 1500}, "500 bytes remaining", "bytes=1500-"},
        {{.Status = 404}, "404", "bytes=600-"},
        {{.Status = 500}, "500", "bytes=600-"},
        {{.Status = 416}, "416", ""},
        {{.Status = 400}, "400", ""},
        {{.RangeEndsAt = 1000}, "下载异常大小对不上:1000!=2000", "bytes=1000-"},
        {{.ResumesAt = 0}, "Content-Range", ""},
        {{.ContentLength = "many"}, "Content-Length", "bytes=600-"},
        {{.ContentLength = "1400 or so"}, "Content-Length", "bytes=600-"},
        {{.DropsAt = 700, .ContentLength = ""}, "下载异常大小对不上:700!=0", "bytes=700-"},
        {{.Stalls = true}, "timed out", "bytes=600-"},
        {{.RedirectsTo = "file://" + (Server.Folder() / "file").string()}, "\"file\"", "bytes=600-"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Error);
        WriteFile(DataFolder() / "to/file", "old");
        Server.Misbehave("file", {.DropsAt = 600});
        Server.Misbehave("file", each.Answer);
        const auto downloader = ToFile();
        Finish(downloader->Send());

        downloader->Timeout = each.Answer.Stalls ? 1 : 0;
        int calls = 0;
        // A failure adds 1 and another ending 100, so the final check for 1 proves a single
        // callback, made on failure, and none from the third send.
        downloader->Send([&](FDownloader& done) { calls += done.State() == DownState::Fail ? 1 : 100; });
        StepUntil([&] { return calls > 0; });
        EXPECT_THAT(downloader->Error(), HasSubstr(each.Error));
        EXPECT_EQ(Installed("to/file"), "old");
        // An error status must not overwrite the total learnt from the first answer.
        if (each.Answer.Status != 0) {
            EXPECT_EQ(downloader->TotalLength(), 2000);
        }

        downloader->Timeout = 0;
        Finish(downloader->Send());
        EXPECT_EQ(LastRange(), each.NextRange);
        EXPECT_EQ(downloader->Error(), "");
        EXPECT_THAT(AllInstalled(), ElementsAre(Pair("to/file", m_body)));
        EXPECT_EQ(calls, 1);
    }
}

TEST_F(Downloader, PostsIntoMemoryAndRefusesASecondSendMeanwhile) {
    const auto downloader = FDownloader::CreateWebDown(Server.Address() + "file", "");
    // The length is given because the text contains a zero byte, at which a plain literal would
    // end.
    downloader->RequestBytes = std::string("a=\0b", 4);
    const platform::RoutineHandle sending = Start(downloader->Send());
    // The refused send logs an error and leaves the running one to deliver its body.
    downloader->Send([](FDownloader&) { ADD_FAILURE() << "A refused send called back"; });
    EXPECT_THAT(TakeErrors(), ElementsAre("正在下载中,无法重复下载"));
    StepUntil([&] { return !sending.IsRunning(); });

    EXPECT_EQ(downloader->DownBytes(), m_body);
    EXPECT_THAT(Server.TakeRequests(),
                ElementsAre(FieldsAre("POST", "file", "", "application/x-www-form-urlencoded",
                                      *downloader->RequestBytes)));
    EXPECT_THAT(AllInstalled(), SizeIs(1));
}

TEST_F(Downloader, ABodyInMemoryStopsAtTheBound) {
    Hosting.MostBytesInMemory = 1000;
    Reinstall();
    for (const std::optional<std::string>& length :
         {std::optional<std::string>(), std::optional<std::string>("")}) {
        const auto downloader = FDownloader::CreateWebDown(Server.Address() + "file", "GET");
        Server.Misbehave("file", {.ContentLength = length});
        Finish(downloader->Send());
        EXPECT_EQ(downloader->State(), DownState::Fail);
        EXPECT_EQ(downloader->Error(), "下载内容超过内存上限1000字节");
        EXPECT_THAT(downloader->DownBytes(), IsEmpty());
        downloader->Clear();
    }
}

TEST_F(Downloader, FollowsRedirectsButSpeaksOnlyHttp) {
    // The downloader gets this name unescaped, with a space and Chinese letters, and has to turn
    // it into a valid request itself.
    WriteFile(Server.Folder() / "新 文件", "moved");
    Server.Misbehave("file", {.RedirectsTo = Server.Address() + "other"});
    WriteFile(Server.Folder() / "other", "redirected");
    const std::pair<std::string, std::string> cases[] = {
        {Server.Address() + "file", "redirected"},
        {Server.Address() + "新 文件", "moved"},
        {"file://" + (Server.Folder() / "file").string(), ""},
        {"no address", ""},
    };
    for (const auto& [address, body] : cases) {
        const auto downloader = FDownloader::CreateWebDown(address, "GET");
        Finish(downloader->Send());
        EXPECT_EQ(downloader->DownBytes(), body) << address;
        EXPECT_EQ(downloader->State(), body.empty() ? DownState::Fail : DownState::Success) << address;
    }
}

TEST_F(Downloader, AServerWithASelfSignedCertificateIsRefused) {
    TestServer impostor(TestServer::Transport::SelfSigned);
    WriteFile(impostor.Folder() / "file", "forged");
    Server.Misbehave("file", {.RedirectsTo = impostor.Address() + "file"});
    for (const std::string& address : {impostor.Address(), Server.Address()}) {
        const auto downloader = ToFile();
        downloader->URL = address + "file";
        Finish(downloader->Send());
        // The dot accepts both self-signed and self signed, as TLS libraries differ in the
        // spelling. The handshake fails before a request is sent, so the impostor records none.
        EXPECT_THAT(downloader->Error(), ContainsRegex("self.signed certificate")) << address;
    }
    EXPECT_THAT(impostor.TakeRequests(), IsEmpty());
    EXPECT_EQ(Installed("to/file"), "old");
}

TEST_F(Downloader, AnUnwritableTargetFailsWithItsCallback) {
    const auto downloader = ToFile();
    // Nothing can be created below an existing file. The failure still arrives through the
    // callback in a later step and not inside Send, which leaves the state at Wait.
    downloader->SetFilePath(downloader->FilePath() + "/below a file");
    bool hasEnded = false;
    downloader->Send([&](FDownloader&) { hasEnded = true; });
    EXPECT_EQ(downloader->State(), DownState::Wait);
    StepUntil([&] { return hasEnded; });
    EXPECT_EQ(downloader->State(), DownState::Fail);
    EXPECT_THAT(downloader->Error(), HasSubstr("to/file"));
}

TEST_F(Downloader, ClearAbandonsARequestInFlightAndFreesTheDownloader) {
    Server.Misbehave("file", {.Stalls = true});
    // The temporary pointer ends with this line, yet lock() must still work below: the downloader
    // is kept alive elsewhere until Clear lets it go.
    const std::weak_ptr<FDownloader> downloader = ToFile();
    downloader.lock()->Send([](FDownloader&) { ADD_FAILURE() << "An abandoned request called back"; });
    // A known length means that the answer has begun, so Clear interrupts a request that is really
    // running.
    StepUntil([&] { return downloader.lock()->TotalLength() > 0; });
    downloader.lock()->Clear();
    StepSeconds(1);
    EXPECT_TRUE(downloader.expired());
    EXPECT_EQ(Installed("to/file"), "old");
}

}  // namespace
