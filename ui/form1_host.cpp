// The window as the run's host: the boxes, labels and questions the run uses, the pace at
// which it hands the window its events and shows its output, and what it hands the session.
#include "ui/form1.h"

#include "ui/analysis_panel.h"
#include "ui/gale_shapley_page.h"
#include "ui/lattice_page.h"
#include "ui/matching_panel.h"
#include "ui/plain_text.h"
#include "ui/transcript_view.h"
#include "window_model/run_report.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>

namespace stablematch {

namespace {

using Clock = RunPace::Clock;

QString fromStd(const std::string& text) { return QString::fromStdString(text); }

// The run's questions and messages come in English whatever the language, so their buttons
// keep their English captions too, which Qt's translations would otherwise change.
void keepEnglishButtons(QMessageBox& box)
{
    if (QAbstractButton* ok = box.button(QMessageBox::Ok))
        ok->setText(QStringLiteral("OK"));
    if (QAbstractButton* cancel = box.button(QMessageBox::Cancel))
        cancel->setText(QStringLiteral("Cancel"));
}

// A message box counts closing as its escape button; this one answers Cancel instead, as a
// box of the run's always has, whatever Escape gives.
class CloseIsCancel final : public QObject {
public:
    explicit CloseIsCancel(QMessageBox& box) : m_box(box) { box.installEventFilter(this); }
    ~CloseIsCancel() override { m_box.removeEventFilter(this); }
    CloseIsCancel(const CloseIsCancel&) = delete;
    CloseIsCancel& operator=(const CloseIsCancel&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &m_box || event->type() != QEvent::Close || m_box.clickedButton() != nullptr)
            return false;
        if (QAbstractButton* cancel = m_box.button(QMessageBox::Cancel)) {
            event->ignore();
            cancel->click();
            return true;
        }
        return false;
    }

private:
    QMessageBox& m_box;
};

} // namespace

void Form1::runStarted(std::shared_ptr<const RunRecord> record)
{
    // The input was accepted and the instance is in place: what the last run showed goes.
    m_session.runStarted(std::move(record));
    m_matching->runStarted(m_session);
    m_analysis->clear();
    m_galeShapley->clear();
    m_latticePage->clear();
    m_results->setSaveHeader({});
    m_results->setSaveFooter({});
    m_status->clear();
    m_status->setToolTip({});
    if (const std::optional<Problem>& problem = m_session.namesProblem())
        showStatus(tr("The names in the data file were not used:"), fromStd(problem->message));
    m_pace.restart();
}

void Form1::matchingChanged(const PreferenceTables& tables, int swapCount) { m_session.matchingChanged(tables, swapCount); }

std::string Form1::boxText(Box box) const
{
    switch (box) {
    case Box::MatrixSize:
        return Text1->text().toStdString();
    case Box::MaxSwaps:
        return Text2->text().toStdString();
    case Box::FileName:
        return Text3->text().toStdString();
    }
    return {};
}

void Form1::showCount(CountLabel label, int count)
{
    if (label == CountLabel::OurAlgorithm) {
        m_pendingSwapCount = count; // shown with the next frame
        return;
    }
    Label7->setText(QString::number(count));
}

void Form1::showStability(CountLabel label, std::optional<int> blockingPairs)
{
    const bool ours = label == CountLabel::OurAlgorithm;
    (ours ? m_ourStability : m_gsStability)->setText(blockingPairs ? fromStd(verdictText(label, *blockingPairs)) : QString());
}

void Form1::showPendingOutput()
{
    if (m_pendingSwapCount) {
        Label5->setText(QString::number(*m_pendingSwapCount));
        m_pendingSwapCount.reset();
    }
    m_results->refresh();
    if (m_session.isRunning()) {
        m_matching->follow(m_session);
        if (m_tabs->currentWidget() == m_analysis)
            showAnalysisSoFar();
    }
}

void Form1::showAnalysisSoFar()
{
    if (m_pace.analysisDue(Clock::now()))
        m_analysis->showRunning(m_session);
}

void Form1::handlePendingEvents()
{
    // A pass over the event loop costs a few microseconds even with nothing to do, and a
    // frame a few milliseconds: the pace keeps both to a small part of the run (RunPace).
    if (!m_pace.look())
        return;
    const Clock::time_point now = Clock::now();
    if (!m_pace.eventsDue(now))
        return;
    const bool frame = m_pace.frameDue(now);
    if (frame)
        showPendingOutput();
    QApplication::processEvents(); // draws the frame, and handles PAUSE, STOP and EXIT
    if (frame)
        m_pace.frameShown(now, Clock::now());
}

Answer Form1::askOkCancel(const std::string& prompt, const std::string& title, Answer onEscape)
{
    showPendingOutput(); // the question is about the run as it stands now
    QMessageBox box(QMessageBox::Question, fromStd(title), fromStd(prompt), QMessageBox::Ok | QMessageBox::Cancel, this);
    box.setObjectName(QStringLiteral("ContinueQuestion"));
    box.setTextFormat(Qt::PlainText); // the run's texts name files, never to be taken for markup
    keepEnglishButtons(box);
    // Escape gives the harmless answer (for the continue question: go on, where Cancel would
    // end the program); the title bar's close button still counts as Cancel.
    box.setEscapeButton(onEscape == Answer::Ok ? QMessageBox::Ok : QMessageBox::Cancel);
    CloseIsCancel closeIsCancel(box);
    return box.exec() == QMessageBox::Ok ? Answer::Ok : Answer::Cancel;
}

void Form1::showMessage(const std::string& prompt, const std::string& title)
{
    QMessageBox box(QMessageBox::Information, fromStd(title), fromStd(prompt), QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    keepEnglishButtons(box);
    box.exec();
}

void Form1::reportProblem(const std::string& message)
{
    QMessageBox box(QMessageBox::Warning, windowTitle(), fromStd(message), QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("Problem"));
    box.setTextFormat(Qt::PlainText); // it quotes what was typed and what files hold
    box.exec();
}

void Form1::reportBoxProblem(Box box, const std::string& message)
{
    reportProblem(message);
    QLineEdit* atFault = box == Box::MatrixSize ? Text1 : box == Box::MaxSwaps ? Text2 : Text3;
    atFault->setFocus(Qt::OtherFocusReason);
    atFault->selectAll();
}

void Form1::endProgram()
{
    m_ending = true;
    hide();
    emit programEndRequested();
}

} // namespace stablematch
