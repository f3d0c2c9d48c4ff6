#include "HelpWindow.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>

#include "WinHelp.h"

namespace help {

HelpWindow::HelpWindow(QWidget* owner)
    : QWidget(owner, Qt::Window), mBrowser(new QTextBrowser(this)), mStatus(new QLabel(this))
{
    // Closed by the user or by HELP_QUIT, the window goes; the next call opens a new one.
    setAttribute(Qt::WA_DeleteOnClose);
    mBrowser->setOpenExternalLinks(true);
    mStatus->setVisible(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(mBrowser);
    layout->addWidget(mStatus);
    setFocusProxy(mBrowser);
    resize(600, 480);
}

bool HelpWindow::event(QEvent* event)
{
    // A modal window blocks every window that is not its own; the help
    // window becomes one of the modal window's own (its transient child),
    // which keeps it open to the player and the modal window modal.
    if (event->type() == QEvent::WindowBlocked) {
        QWindow* modal = QGuiApplication::modalWindow();
        if (modal && windowHandle() && modal != windowHandle()) windowHandle()->setTransientParent(modal);
    }
    return QWidget::event(event);
}

void HelpWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) close();
    else QWidget::keyPressEvent(event);
}

void HelpWindow::showTopic(const QString& file, const QString& topic)
{
    const QFileInfo info(file);
    const QUrl url = QUrl::fromLocalFile(info.absoluteFilePath());
    // Links followed inside the window add a fragment to the source.
    const bool sameFile = mBrowser->source().adjusted(QUrl::RemoveFragment) == url;
    if (!sameFile || info.lastModified() != mLoadedModified) {
        // Setting the same document again would only scroll, so force the reading.
        if (sameFile) mBrowser->reload();
        else mBrowser->setSource(url, QTextDocument::HtmlResource);
        mLoadedModified = info.lastModified();
    }
    const QString title = mBrowser->documentTitle();
    setWindowTitle(title.isEmpty() ? QStringLiteral("Help - %1").arg(info.fileName()) : title);

    const QString contents = QString::fromLatin1(ContentsAnchor);
    QString status;
    mTopic = topic.isEmpty() ? contents : topic;
    if (!hasAnchor(mTopic)) {
        if (!topic.isEmpty())
            status = QStringLiteral("Topic %1 is not in this help file; the contents are shown instead.").arg(topic);
        mTopic = hasAnchor(contents) ? contents : QString();
    }
    if (mTopic.isEmpty()) mBrowser->verticalScrollBar()->setValue(0);
    else mBrowser->scrollToAnchor(mTopic);
    mStatus->setText(status);
    mStatus->setVisible(!status.isEmpty());
}

QString HelpWindow::statusText() const { return mStatus->text(); }

bool HelpWindow::hasAnchor(const QString& name) const
{
    const QTextDocument* doc = mBrowser->document();
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().anchorNames().contains(name)) return true;
    return false;
}

} // namespace help
