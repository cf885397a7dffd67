#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>

#include "engine/core/clock.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "services/cloud/cloud_transport.h"
#include "services/cloud/local/backend_data.h"
#include "services/storage/database.h"

/// The game's backend, inside its own process and on one SQLite file, which several games may
/// share. A request is served at once, as one transaction; only its answer waits for the next
/// frame, so that quitting loses nothing that was sent. docs/backend.md has the rules.
class LocalBackend : public CloudTransport, public Object {
public:
    /// The file is opened by the first request, and again by each one while that fails.
    LocalBackend(std::filesystem::path file, BackendData data, std::uint64_t seed,
                 std::function<DateTime()> clock = Clock::UtcNow);

    void Send(CloudRequest request, CloudAnswer onAnswer, CloudFailure onFailure) override;
    Bundle::List TakeMessages(const std::string& session) override;
    /// Follow-ups are answered in the same frame up to a bound, but never a failure's retry.
    void AnswerFollowUpsAtOnce(bool isWanted) override { areFollowUpsAnswered = isWanted; }

    /// How many requests have not had their callback yet.
    int PendingCalls() const { return static_cast<int>(replies.size()); }

    // For tests and tools.

    BackendData data;
    /// Sees each request first, and each request of a group in its turn. An error that it gives
    /// fails the request unserved, and the whole of its group.
    std::function<std::optional<CloudError>(const CloudRequest&)> intercept;
    /// Fails the next requests of one operation, such as "ledger.post" or "batch.GameEnd", also
    /// inside a group.
    void FailNext(const std::string& operation, int count = 1);
    /// While held, requests are served but their callbacks wait.
    void HoldAnswers(bool isHeld);
    /// Forgets the callbacks that have not run, as a game that is killed now never hears them.
    void DropAnswers();

private:
    Database& OpenDatabase();
    bool HasMessages(const std::string& gamerId);
    /// A callback to run, and whether it tells of a failure.
    struct Reply {
        std::function<void()> callback;
        bool isFailure = false;
    };
    Reply Answer(const CloudRequest& request, CloudAnswer onAnswer, CloudFailure onFailure);
    void ApplyInjectedFailures(const CloudRequest& request);
    Bundle Serve(const CloudRequest& request);
    Bundle ServeGroup(const CloudRequest& group);
    std::string GamerOf(const std::string& session) const;
    void PostDelivery();

    std::filesystem::path file;
    Dice dice;
    std::function<DateTime()> clock;
    std::optional<Database> database;
    /// Whether a gamer has messages: asked every few frames and nearly always finding none, so it
    /// is prepared once for each gamer. It must not outlive `database`.
    std::optional<Statement> messagePoll;
    std::string polledGamer;
    std::map<std::string, std::string> gamerBySession;
    std::deque<Reply> replies;
    std::map<std::string, int> failuresLeft;
    bool areAnswersHeld = false;
    bool areFollowUpsAnswered = false;
};
