#include "ui/help_dialog.h"

#include "stablematch/version.h"
#include "ui/translation.h"
#include "window_model/glossary.h"

#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace stablematch {

namespace {

// The glossary's words, each with its definition, as a list of its own on the page.
QString glossaryHtml()
{
    QString html = HelpDialog::tr("<h3>Words</h3><p>What the window's words mean; the examples use the sample file "
                                  "below, whose only stable matching is 3 1 2.</p><dl>");
    for (const GlossaryEntry& entry : glossary()) {
        html += QStringLiteral("<dt><b>%1</b></dt><dd>%2</dd>")
                    .arg(translated("Glossary", entry.term).toHtmlEscaped(),
                         translated("Glossary", entry.definition).toHtmlEscaped());
    }
    return html + QStringLiteral("</dl>");
}

// The help page, a section at a time so that each can be translated on its own; the glossary
// goes where it is marked, and the sample file is data, the same in every language.
QString helpPage()
{
    QString html;
    html += HelpDialog::tr("<h2>Stable matching: Pellowan and Ostrevi's algorithm</h2> "
                           "<p>n men and n women each rank everyone on the other side, 1 being the first choice. A "
                           "<i>matching</i> pairs each man with one woman. A man and a woman who are not partners but "
                           "each prefer the other to their own partner form a <i>blocking pair</i>; a matching without "
                           "one is <i>stable</i>.</p>");
    html += HelpDialog::tr(
        "<h3>A run</h3> "
        "<p>Type the matrix size n (1 to 119) and the number of max swaps (&minus;32768 to 32767), "
        "optionally the name of a data file (or choose one with <b>Browse…</b>, or drop one on the "
        "window), and press <b>RUN</b>. Without a file both rank matrices are drawn at random. RUN "
        "prints both matrices, then every matching of our algorithm, then Gale&ndash;Shapley's. "
        "<b>PAUSE</b> asks after the next step whether to go on (Cancel ends the program); "
        "<b>EXIT</b> ends it at once. <b>Sample File</b> writes the 3 &times; 3 example "
        "<tt>sample.txt</tt> into the current folder.</p> "
        "<p><b>Examples…</b> runs ready-made instances, each with what it shows and what to try: <a href=\"examples:\">choose one</a>.</p>");
    html += HelpDialog::tr("<h3>Our algorithm: greedy matching, then swaps</h3> "
                           "<p>First the men choose in turn, man 1 first, each taking the woman he ranks best among "
                           "those still free: the <i>greedy matching</i>. Then the men are examined one at a time, "
                           "starting with man n. A man tries the women he prefers to his partner, best first; the first "
                           "of them who prefers him to her own partner takes him, and her partner takes his former "
                           "partner. That exchange of partners between two men is a <i>swap</i>. After a swap the "
                           "examination starts again at man n, but a man once examined is not examined again until "
                           "every man has been, so the method can stop on a matching that still has blocking pairs. "
                           "It stops when no man is left to examine, or when the number of swaps reaches the limit.</p> "
                           "<p><b>Why it can cycle.</b> A swap pleases one man and one woman, but it can leave the other "
                           "man and woman worse off, and create new blocking pairs. On some instances a series of swaps "
                           "leads back to a matching seen before, and from there the same swaps repeat for ever. Only "
                           "the limit stops such a run; a limit of 0 or below never does (use EXIT). The Analysis page "
                           "says from which swap the swaps repeat and how many swaps one round takes.</p>");
    html += HelpDialog::tr("<h3>Gale&ndash;Shapley</h3> "
                           "<p>Each free man proposes to the best woman he has not yet proposed to; she accepts if she "
                           "is free or prefers him to her partner, who is then free again. It always ends on a stable "
                           "matching, the best stable matching for every man (<i>men-optimal</i>). Its count, "
                           "\"Number of swaps for GS algorithm\", is the number of <i>accepted proposals</i>.</p>");
    html += HelpDialog::tr(
        "<h3>Reading the results</h3> "
        "<p>Each matching is one line of n numbers: entry i is the woman matched to man i. So "
        "\"&nbsp;3&nbsp;&nbsp;1&nbsp;&nbsp;2&nbsp;\" pairs man 1 with woman 3, man 2 with woman 1 "
        "and man 3 with woman 2. The first matching after \"Initial and subsequence matching:\" is the "
        "greedy one, then there is one line per swap; the line after \"Final result of GS algorithm:\" "
        "is Gale&ndash;Shapley's. Under \"Final matchings:\" the window says whether each method ended "
        "on a stable matching, or how many blocking pairs remain.</p> "
        "<p>The <b>Matching</b> page draws the matching as a grid, men in rows and women in columns: "
        "black cells are the matched pairs, red frames the blocking pairs, and the shading shows the "
        "ranks (darker: more preferred; blue his rank, orange hers), or, with the last shading, who "
        "would rather have the other than their partner. The ranks are written in the cells where "
        "they fit; Ctrl+wheel or Ctrl+plus and Ctrl+minus zoom the grid (Ctrl+0 fits it again). "
        "After a run the slider (or the arrow keys, once the grid is clicked) replays every matching "
        "of the run, and the chart shows the number of blocking pairs after each swap: its tooltip "
        "gives the count at a swap, and a click shows that swap's matching in the grid. A very long "
        "run is drawn on a logarithmic swap axis, so that the start of its cycle stays in sight. The "
        "context menus of the grid and the chart save them as PNG or SVG pictures. The <b>Analysis</b> page explains why "
        "the swap method stopped, counts the stable matchings and compares the costs of the "
        "matchings: the sums of the ranks men and women give their partners, both together "
        "(egalitarian), their difference (sex-equality) and the worst rank anyone gives (regret). "
        "Every sentence, row and column there explains its words in a tooltip; the words are also "
        "explained below.</p>");
    html += glossaryHtml();
    html += HelpDialog::tr("<h3>The data file</h3> "
                           "<p>Whole numbers in decimal: n, then the men's n &times; n ranks row by row (row i gives the "
                           "rank man i gives women 1 to n), then the women's n &times; n ranks. Each row holds each rank "
                           "1 to n once. Values are separated by blanks, tabs, line ends or commas. <b>Save "
                           "instance…</b> writes the instance of the last run in this format. The sample file:</p>");
    html += QStringLiteral("<pre>3\n2 3 1\n1 2 3\n3 2 1\n1 3 2\n2 3 1\n1 2 3</pre>");
    html += HelpDialog::tr("<h3>Keys</h3> "
                           "<p>F1: this page. Tab moves between the boxes and buttons; Space or Enter presses the button "
                           "that has the focus. Ctrl+Page Down and Ctrl+Page Up change the page under the results. "
                           "In the results: Ctrl+A, Ctrl+C, and the context menu to save them.</p>");
    return html;
}

} // namespace

HelpDialog::HelpDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("HelpDialog"));
    setWindowTitle(tr("Stable Matching Help"));
    m_page = new QTextBrowser(this);
    m_page->setHtml(helpPage());
    m_page->setAccessibleName(tr("Help text"));
    m_page->setAccessibleDescription(tr("How to use the window, page by page, and what its words mean"));
    // Links within the page still scroll to their place; the one to the Examples chooser opens it.
    m_page->setOpenLinks(false);
    connect(m_page, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) {
        if (link.scheme() == QLatin1String("examples"))
            emit examplesRequested();
        else if (link.isRelative() && link.hasFragment())
            m_page->scrollToAnchor(link.fragment());
    });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* about = buttons->addButton(tr("&About"), QDialogButtonBox::ActionRole);
    about->setObjectName(QStringLiteral("AboutButton"));
    connect(about, &QPushButton::clicked, this, [this] { showAbout(this); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_page);
    layout->addWidget(buttons);
    resize(620, 560);
}

QString HelpDialog::aboutText()
{
    return tr("<p><b>Stable Matching</b> %1</p>"
              "<p>A program for experimenting with the stable marriage problem: it runs Pellowan and "
              "Ostrevi's swap method and Gale–Shapley on the same instance and compares what they find.</p>"
              "<p>Released under the %2 licence: free to use, copy, change and pass on, with the "
              "copyright and licence notice, and without any warranty.</p>")
        .arg(QString::fromLatin1(Version), QString::fromLatin1(Licence));
}

void HelpDialog::showAbout(QWidget* parent) { QMessageBox::about(parent, tr("About Stable Matching"), aboutText()); }

} // namespace stablematch
