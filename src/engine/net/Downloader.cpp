/*
 * Runs the downloads of one `Downloader` on a libcurl multi handle, driven by the scheduler step.
 * `start` merely queues a task; a step then moves waiting tasks into free slots, lets libcurl
 * exchange data, reports to the callbacks and drops what has finished. The owner holds the queue
 * through a shared pointer and cuts itself off in its destructor, after which the queue makes no
 * more calls.
 */
#include "engine/net/Downloader.h"

#include "engine/net/Transfer.h"
#include "engine/scene/FrameDriver.h"

#include <deque>
#include <list>

namespace engine {

/// The tasks. A step shares ownership of them, so that it can outlive a downloader destroyed by one of its callbacks.
class Downloader::Queue : public std::enable_shared_from_this<Queue> {
public:
    Queue(Downloader& owner, const DownloaderSettings& settings)
        : owner_(&owner), settings_(settings), multi_(curl_multi_init(), curl_multi_cleanup),
          stepListener_(EVENT_STEP.listen([this](float) { shared_from_this()->step(); })) {}

    void add(DownloadTask task) { waiting_.push_back(std::move(task)); }

    void abandon() {
        owner_ = nullptr;
        stepListener_.disconnect();
    }

private:
    // Reporting follows the exchange, so a transfer that ends in this step is reported and removed
    // in the same one, as is one that failed in its constructor. A callback that starts a task
    // adds to `waiting_`, which leaves the loop over `running_` undisturbed.
    void step() {
        while (!waiting_.empty() && std::ssize(running_) < settings_.maxParallelTasks) {
            running_.emplace_back(std::move(waiting_.front()), settings_, multi_.get());
            waiting_.pop_front();
        }
        if (running_.empty())
            return;

        exchangeData();
        for (Transfer& transfer : running_)
            report(transfer);
        running_.remove_if([](const Transfer& transfer) { return transfer.isFinished(); });
    }

    void exchangeData() {
        int remaining = 0;
        curl_multi_perform(multi_.get(), &remaining);
        while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &remaining))
            for (Transfer& transfer : running_)
                if (message->msg == CURLMSG_DONE && transfer.uses(message->easy_handle))
                    transfer.finish(message->data.result);
    }

    void report(Transfer& transfer) {
        if (const std::int64_t bytes = transfer.takeNewBytes(); bytes > 0)
            call(&Downloader::onProgress, transfer.task(), bytes, transfer.receivedBytes(), transfer.expectedBytes());
        if (transfer.error())
            call(&Downloader::onError, transfer.task(), *transfer.error());
        else if (transfer.isFinished())
            call(&Downloader::onSuccess, transfer.task());
    }

    template <class Callback, class... Args>
    void call(Callback Downloader::*member, const Args&... args) {
        // A copy, because the original dies with the downloader.
        if (const Callback callback = owner_ ? owner_->*member : nullptr)
            callback(args...);
    }

    Downloader* owner_;
    DownloaderSettings settings_;
    std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> multi_;
    std::deque<DownloadTask> waiting_;
    // A list, as a `Transfer` cannot be moved: libcurl holds its address. Declared after `multi_`
    // and so destroyed before it, because the destructor of a transfer still uses that handle.
    std::list<Transfer> running_;
    Connection stepListener_;
};

Downloader::Downloader(const DownloaderSettings& settings) {
    // Must come before the queue, whose constructor already creates a libcurl handle.
    [[maybe_unused]] static const CURLcode libraryStarted = curl_global_init(CURL_GLOBAL_DEFAULT);
    queue_ = std::make_shared<Queue>(*this, settings);
}

Downloader::~Downloader() {
    queue_->abandon();
}

void Downloader::start(DownloadTask task) {
    queue_->add(std::move(task));
}

} // namespace engine
