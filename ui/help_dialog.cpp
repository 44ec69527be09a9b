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
// goes where it is marked, and the sample file is data, the same in every language. The
// sections follow the window: a run, then each result page in the order of its tabs, the
// editor, the data file, the keys.
QString helpPage()
{
    QString html;
    html += HelpDialog::tr("<h2>Stable matching: Pellowan and Ostrevi's algorithm</h2> "
                           "<p>n men and n women each rank everyone on the other side, 1 being the first choice. A "
                           "<i>matching</i> pairs each man with one woman. A man and a woman who are not partners but "
                           "each prefer the other to their own partner form a <i>blocking pair</i>; a matching without "
                           "one is <i>stable</i>.</p>"
                           "<p>On this page: <a href=\"#run\">a run</a> · <a href=\"#results\">Results</a> · "
                           "<a href=\"#matching\">Matching</a> · <a href=\"#analysis\">Analysis</a> · "
                           "<a href=\"#galeshapley\">Gale&ndash;Shapley</a> · <a href=\"#lattice\">Lattice</a> · "
                           "<a href=\"#editor\">the editor</a> · <a href=\"#words\">words</a> · "
                           "<a href=\"#file\">the data file</a> · <a href=\"#keys\">keys</a></p>");
    html += HelpDialog::tr("<h3><a name=\"run\"></a>A run</h3> "
                           "<p>Type the matrix size n (1 to 119) and the number of max swaps (&minus;32768 to 32767), "
                           "optionally the name of a data file (or choose one with <b>Browse…</b>, or drop one on the "
                           "window), and press <b>RUN</b>. Without a file both rank matrices are drawn at random. RUN "
                           "prints both matrices, then every matching of our algorithm, then Gale&ndash;Shapley's.</p> "
                           "<p><b>STOP</b>, or <b>Escape</b>, ends the run in progress after the step it is in and keeps "
                           "everything it showed: the pages replay and analyse what it did so far. <b>PAUSE</b> asks after "
                           "the next step whether to go on: OK or Escape goes on, Cancel ends the program. <b>EXIT</b> "
                           "ends the program at once. <b>Sample File</b> writes the 3 &times; 3 example "
                           "<tt>sample.txt</tt> into the current folder. RUN, Sample File and the file buttons wait while a "
                           "run is in progress.</p> "
                           "<p><b>Examples…</b> runs ready-made instances, each with what it shows and what to try: "
                           "<a href=\"examples:\">choose one</a>. <b>Run it</b> puts the example's file in the file box "
                           "and its own swap limit in the limit box, in place of yours. <b>Edit…</b> opens the instance "
                           "editor, <b>Save instance…</b> writes the last run's instance as a data file.</p>");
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
                           "the limit stops such a run; with a limit of 0 or below, press STOP or Escape. The Matching "
                           "page's header and the Analysis page say from which swap the swaps repeat and how many swaps "
                           "one round takes.</p>");
    html += HelpDialog::tr("<h3>Gale&ndash;Shapley</h3> "
                           "<p>Each free man proposes to the best woman he has not yet proposed to; she accepts if she "
                           "is free or prefers him to her partner, who is then free again. It always ends on a stable "
                           "matching, the best stable matching for every man (<i>men-optimal</i>). Its count, "
                           "\"Number of swaps for GS algorithm\", is the number of <i>accepted proposals</i>.</p>");
    html += HelpDialog::tr("<h3><a name=\"results\"></a>The Results page</h3> "
                           "<p>Each matching is one line of n numbers: entry i is the woman matched to man i. So "
                           "\"&nbsp;3&nbsp;&nbsp;1&nbsp;&nbsp;2&nbsp;\" pairs man 1 with woman 3, man 2 with woman 1 "
                           "and man 3 with woman 2. The first matching after \"Initial and subsequence matching:\" is the "
                           "greedy one, then there is one line per swap; the line after \"Final result of GS algorithm:\" "
                           "is Gale&ndash;Shapley's. Under \"Final matchings:\" the window says whether each method ended "
                           "on a stable matching, or how many blocking pairs remain. Ctrl+A and Ctrl+C copy the results; "
                           "Ctrl+S, or the context menu, saves them with the analysis after them.</p>");
    html += HelpDialog::tr("<h3><a name=\"matching\"></a>The Matching page</h3> "
                           "<p>The grid draws one matching, men in rows and women in columns: black cells are the matched "
                           "pairs, red frames the blocking pairs, and the two men of the swap shown have their rows outlined "
                           "in green. The shading shows the ranks (darker: more preferred; blue his rank, orange hers), or, "
                           "with the last shading, who would rather have the other than their partner; the legend under the "
                           "grid says which. The ranks are written in the cells where they fit; Ctrl+wheel or Ctrl+plus and "
                           "Ctrl+minus zoom the grid (Ctrl+0 fits it again). The header above the grid says which matching "
                           "is shown and how many pairs block it, the line under it why that matching came about.</p> "
                           "<p>The chart shows the number of blocking pairs after each swap: its tooltip gives the count at "
                           "a swap, and a click shows that swap's matching in the grid. A very long run is drawn on a "
                           "logarithmic swap axis, so that the start of its cycle stays in sight. The context menus of the "
                           "grid and the chart save them as PNG or SVG pictures.</p> "
                           "<p><b>Replay.</b> After a run the slider replays every matching of the run, from the greedy one "
                           "through each swap to Gale&ndash;Shapley's. On the slider or the grid, Right and Left step one "
                           "matching, Page Down and Page Up ten, Home and End go to the ends. <b>Play</b> steps on its own "
                           "at the speed beside it (1 to 100 matchings a second) and stops at the end; Space plays and "
                           "pauses from any control of the page.</p>");
    html += HelpDialog::tr("<p><b>Names and pairs.</b> When the instance names its people (a data file with names, "
                           "or the editor), the names are shown wherever a person appears: the grid's row and column "
                           "headers, the header and the line under the grid, and the pictures saved. For a small n the "
                           "pairs view beside the grid draws the matching as two columns of people with a line per "
                           "pair: blocking pairs dashed, the two pairs of the last swap marked; it follows the replay "
                           "and saves as a picture like the grid.</p>");
    html += HelpDialog::tr("<h3><a name=\"analysis\"></a>The Analysis page</h3> "
                           "<p>It explains why the swap method stopped, counts the stable matchings and compares the costs "
                           "of the matchings: the sums of the ranks men and women give their partners, both together "
                           "(egalitarian), their difference (sex-equality) and the worst rank anyone gives (regret). Every "
                           "sentence, row and column there explains its words in a tooltip; the words are also explained "
                           "<a href=\"#words\">below</a>. Ctrl+Shift+C copies the analysis from any page.</p>");
    html += HelpDialog::tr("<h3><a name=\"galeshapley\"></a>The Gale&ndash;Shapley page</h3> "
                           "<p>Gale&ndash;Shapley on the last run's instance, one proposal at a time, with the men "
                           "proposing (as the run does) or the women: choose the side above the grid. The grid shows who "
                           "is engaged to whom after the proposal shown, the proposer marked; the lines under it "
                           "say the proposal in words and count the proposals, the accepted ones and the engaged people so "
                           "far. The slider, the same keys as on the Matching page, and <b>Play</b> (the whole replay in "
                           "about ten seconds; Space plays and pauses) step through the proposals. On the right are both "
                           "ends, the men-optimal and the women-optimal matching, with their costs.</p>");
    html += HelpDialog::tr("<p><b>As on the blackboard.</b> The list view shows each proposer's preference list in "
                           "order, the proposals made so far struck through, the engagement held marked, the "
                           "receivers' lists beside it and the free proposers listed; the grid is the second view. "
                           "The replay steps by proposal or by round (every free proposer proposes, then every "
                           "receiver keeps the best offer), each round with its summary. The page's legend says "
                           "what its marks mean.</p>");
    html += HelpDialog::tr("<h3><a name=\"lattice\"></a>The Lattice page</h3> "
                           "<p>Every stable matching of the instance as a Hasse diagram: the men-optimal matching "
                           "(Gale&ndash;Shapley's) on top, the women-optimal at the bottom, and a line for each rotation "
                           "eliminated on the way down. Marks name the special ones: GS Gale&ndash;Shapley's, E "
                           "egalitarian, R minimum regret, S sex-equal, SW the swap method's final matching when it is "
                           "stable, N the stable matching nearest to it when it is not. Hover over a node for its costs; "
                           "click it to see its matching in the grid beside, where the men whose partner differs from the "
                           "swap method's final matching are outlined and that matching's blocking pairs framed red. The "
                           "list under the grid names the rotations; selecting one highlights its lines.</p> "
                           "<p><b>Poset mode.</b> Past 200 stable matchings the lattice is too large to read, and the page "
                           "draws the rotation poset instead: each rotation below those that must be eliminated before it. "
                           "Every set of rotations that holds, with each one, all those above it gives one stable matching. "
                           "Click a rotation to see its pairs: its men outlined, each with the woman he holds before "
                           "it.</p>");
    html += HelpDialog::tr("<p><b>By keyboard.</b> Tab reaches the diagram; the arrow keys move from node to node "
                           "along its lines, and Enter shows the focused node's matching in the grid. The focused "
                           "node is drawn with a frame and a screen reader reads its number, marks and costs.</p>");
    html += HelpDialog::tr("<h3><a name=\"editor\"></a>The instance editor</h3> "
                           "<p><b>Edit…</b> opens the editor on the last run's instance (before any run, a random one of "
                           "the size in the n box): the men's ranks of the women and the women's ranks of the men as two "
                           "tables, a row per person, the first column their name. Type a rank into a cell: a rank the row "
                           "already gives someone is exchanged with the cell's old one, so every row keeps each rank once. "
                           "<b>Open file…</b>, <b>New</b> and <b>From the last run</b> replace the instance, <b>Save as…</b> "
                           "writes it, and <b>Run</b> runs it with the limit in the window's box: the editor is then "
                           "minimised so that the results are in view, and Edit… brings it back with its edits.</p>");
    html += HelpDialog::tr("<p><b>Screen readers.</b> The transcript, the header and the line under the grid, the "
                           "chart's count at the swap shown, and the lattice's nodes are read as they change; the "
                           "grids are read as tables.</p>");
    html += QStringLiteral("<a name=\"words\"></a>") + glossaryHtml();
    html += HelpDialog::tr("<h3><a name=\"file\"></a>The data file</h3> "
                           "<p>Whole numbers in decimal: n, then the men's n &times; n ranks row by row (row i gives the "
                           "rank man i gives women 1 to n), then the women's n &times; n ranks. Each row holds each rank "
                           "1 to n once. Values are separated by blanks, tabs, line ends or commas. <b>Save "
                           "instance…</b> writes the instance of the last run in this format. The sample file:</p>");
    html += QStringLiteral("<pre>3\n2 3 1\n1 2 3\n3 2 1\n1 3 2\n2 3 1\n1 2 3</pre>");
    html += HelpDialog::tr("<h3><a name=\"keys\"></a>Keys</h3> "
                           "<p>F1: this page. Tab moves between the boxes, buttons and views; Space or Enter presses "
                           "the button that has the focus. Escape: STOP during a run. Ctrl+Page Down and Ctrl+Page Up "
                           "change the page under the results. In a replay (Matching, Gale&ndash;Shapley): Right and "
                           "Left one step, Page Down and Page Up ten, Home and End to the ends, Space plays and "
                           "pauses. On a grid: Ctrl+plus, Ctrl+minus and Ctrl+0 zoom. From any page: Ctrl+S saves "
                           "the results, Ctrl+Shift+C copies the analysis. In the results: Ctrl+A, Ctrl+C.</p>");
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
