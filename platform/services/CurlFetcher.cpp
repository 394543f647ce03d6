/*
 * Runs each fetch on its own jthread, which makes a curl handle, downloads into memory and hands
 * the body or an error text to the callback. The callback therefore runs on that thread, not the
 * caller's. A Transfer on the thread's stack carries the stop token, size limit and body to the
 * two libcurl callbacks, and lives until curl_easy_perform returns.
 */
#include "platform/services/CurlFetcher.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <memory>

namespace {

constexpr long kMaxRedirects = 3;

struct Transfer {
    std::stop_token stop;
    std::size_t maxBytes = 0;
    std::string body;
};

std::size_t OnData(char* data, std::size_t, std::size_t count, void* context) {
    auto& transfer = *static_cast<Transfer*>(context);
    // The body never exceeds maxBytes, so the subtraction cannot wrap. With a limit of 1000 and
    // 900 bytes held, 100 more fit, but 101 are refused; returning 0 for them makes libcurl end
    // with CURLE_WRITE_ERROR.
    if (count > transfer.maxBytes - transfer.body.size()) return 0;
    transfer.body.append(data, count);
    return count;
}

// A result other than zero makes libcurl abort, which is how a stop request ends a running
// transfer.
int OnProgress(void* context, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Transfer*>(context)->stop.stop_requested() ? 1 : 0;
}

RemoteFetcher::Result Download(CURL* curl, const std::string& url, CurlFetcher::Options options,
                               std::stop_token stop) {
    if (!curl) return {{}, "libcurl could not be started"};
    Transfer transfer{std::move(stop), options.maxBytes, {}};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https,http,file");
    // A redirect may lead neither to a local file nor from a checked connection to a plain one.
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, url.starts_with("http:") ? "https,http" : "https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    // Without this, the page sent with a 404 would count as a successful body.
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    // Keeps libcurl from using signals for timeouts, which does not work with several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(options.maxTime.count()));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnData);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    // libcurl calls OnProgress only when this is off.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);

    const CURLcode code = curl_easy_perform(curl);
    if (code == CURLE_WRITE_ERROR)
        return {{}, fmt::format("the answer is larger than {} bytes", options.maxBytes)};
    if (code != CURLE_OK) return {{}, curl_easy_strerror(code)};
    return {std::move(transfer.body), {}};
}

}  // namespace

void CurlFetcher::Fetch(const std::string& url, std::function<void(Result)> done) {
    // The options are copied, so the thread does not read the fetcher's own. Destroying the
    // jthread requests a stop and joins it.
    transfers.emplace_back([url, options = options, done = std::move(done)](std::stop_token stop) {
        // libcurl sets itself up on first use; a static makes that happen once even with several worlds.
        static const CURLcode kStarted = curl_global_init(CURL_GLOBAL_DEFAULT);
        const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(
            kStarted == CURLE_OK ? curl_easy_init() : nullptr, curl_easy_cleanup);
        Result result = Download(curl.get(), url, options, stop);
        // After a stop request the result is dropped and the callback is not called.
        if (!stop.stop_requested()) done(std::move(result));
    });
    if (options.isBlocking) transfers.back().join();
}
