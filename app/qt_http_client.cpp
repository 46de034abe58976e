/*
 * Runs each GET as an exchange object that turns the reply's signals into handler calls. The
 * status comes first, and its handler decides whether the body is read; then follows the body, cut
 * at the limit, or a failure. A failure can also come before any status. Every ending sets done_
 * before the last handler runs, so a late signal or the timer cannot give a second outcome.
 */
#include "qt_http_client.h"

#include <QByteArray>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <string>

namespace temset::qt {
namespace {

// One request from its sending to its one outcome; it goes with its reply once that is given.
class HttpExchange : public QObject {
  Q_OBJECT
 public:
  HttpExchange(QNetworkReply* reply, const HttpGet& get, HttpHandlers handlers, QObject* parent)
      : QObject(parent), reply_(reply), limit_(get.bodyLimit), handlers_(std::move(handlers)) {
    reply_->setParent(this);
    connect(reply_, &QNetworkReply::metaDataChanged, this, &HttpExchange::OnHeaders);
    connect(reply_, &QNetworkReply::readyRead, this, &HttpExchange::OnData);
    connect(reply_, &QNetworkReply::finished, this, &HttpExchange::OnFinished);
    if (get.timeoutMilliseconds > 0) {
      timer_.setSingleShot(true);
      connect(&timer_, &QTimer::timeout, this, [this, ms = get.timeoutMilliseconds] {
        Fail("시간 초과: " + std::to_string(ms) + "ms 안에 끝나지 않았습니다");
      });
      // Covers the whole exchange: arriving data does not restart it.
      timer_.start(get.timeoutMilliseconds);
    }
  }

  // No outcome any more: the client is going.
  void Silence() {
    done_ = true;
    timer_.stop();
    reply_->disconnect(this);
  }

 private:
  void OnHeaders() {
    // Keeps onStatus to one call, though several signals lead here.
    if (done_ || status_ != 0) return;
    const QVariant status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid()) return;
    status_ = status.toInt();
    read_ = handlers_.onStatus ? handlers_.onStatus(status_) : false;
    if (!read_) End();  // the body stays unread
  }

  void OnData() {
    if (done_) return;
    if (status_ == 0) OnHeaders();
    if (done_ || !read_) return;
    // At most one byte past the limit, which tells that the body was longer.
    const std::size_t left = limit_ - std::min(limit_, body_.size());
    // With a limit of 10 and 4 bytes held, this asks for up to 7; an 11th byte proves the excess
    // and is dropped below.
    const QByteArray chunk = reply_->read(static_cast<qint64>(std::min<std::size_t>(left, std::size_t{1} << 30)) + 1);
    body_.append(chunk.constData(), static_cast<std::size_t>(chunk.size()));
    if (body_.size() > limit_) {
      body_.resize(limit_);
      Deliver(true);
    }
  }

  void OnFinished() {
    if (done_) return;
    if (status_ == 0) OnHeaders();
    if (done_) return;
    if (status_ == 0) {
      Fail(reply_->error() != QNetworkReply::NoError ? reply_->errorString().toStdString() : "응답에 상태 코드가 없습니다");
      return;
    }
    // A success whose transfer broke off.
    if (reply_->error() != QNetworkReply::NoError) return Fail(reply_->errorString().toStdString());
    // Takes what is still buffered; if that passes the limit, OnData has already delivered the cut
    // body.
    OnData();
    if (!done_) Deliver(false);
  }

  void Deliver(bool cut) {
    std::string body = std::move(body_);
    End();
    if (handlers_.onBody) handlers_.onBody(std::move(body), cut);
  }

  void Fail(std::string what) {
    End();
    if (handlers_.onFailure) handlers_.onFailure(std::move(what));
  }

  void End() {
    // Must precede abort(), which emits finished and would otherwise re-enter OnFinished.
    Silence();
    if (reply_->isRunning()) reply_->abort();
    // Deferred, because the callers still use handlers_ after this returns.
    deleteLater();
  }

  QNetworkReply* reply_;
  std::size_t limit_;
  HttpHandlers handlers_;
  QTimer timer_;
  std::string body_;
  int status_ = 0;
  bool read_ = false;
  bool done_ = false;
};

}  // namespace

QtHttpClient::~QtHttpClient() {
  // The exchanges are children of manager_, destroyed after this body; silenced first, they cannot
  // call handlers during teardown.
  for (auto* exchange : manager_.findChildren<HttpExchange*>(Qt::FindDirectChildrenOnly)) exchange->Silence();
}

void QtHttpClient::Get(const HttpGet& request, HttpHandlers handlers) {
  const QUrl url(QString::fromStdString(request.url));
  QNetworkReply* reply = manager_.get(QNetworkRequest(url));
  new HttpExchange(reply, request, std::move(handlers), &manager_);
}

}  // namespace temset::qt

#include "qt_http_client.moc"
