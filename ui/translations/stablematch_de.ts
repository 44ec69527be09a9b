<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Analysis</name>
    <message>
        <source>Swap method</source>
        <translation>Tauschverfahren</translation>
    </message>
    <message>
        <source>Gale–Shapley</source>
        <translation>Gale–Shapley</translation>
    </message>
    <message>
        <source>Women-optimal</source>
        <translation>Frauenoptimal</translation>
    </message>
    <message>
        <source>Egalitarian</source>
        <translation>Egalitär</translation>
    </message>
    <message>
        <source>Minimum regret</source>
        <translation>Minimales Bedauern</translation>
    </message>
    <message>
        <source>Sex-equal</source>
        <translation>Geschlechtergerecht</translation>
    </message>
    <message>
        <source>%1 swap</source>
        <translation>%1 Tausch</translation>
    </message>
    <message>
        <source>%1 swaps</source>
        <translation>%1 Tausche</translation>
    </message>
    <message>
        <source>%1 step</source>
        <translation>%1 Schritt</translation>
    </message>
    <message>
        <source>%1 steps</source>
        <translation>%1 Schritte</translation>
    </message>
    <message>
        <source>%1 rotation</source>
        <translation>%1 Rotation</translation>
    </message>
    <message>
        <source>%1 rotations</source>
        <translation>%1 Rotationen</translation>
    </message>
    <message>
        <source>%1 stable matching</source>
        <translation>%1 stabiles Matching</translation>
    </message>
    <message>
        <source>%1 stable matchings</source>
        <translation>%1 stabile Matchings</translation>
    </message>
    <message>
        <source>from swap %1 on, the same matchings come back every %2, for ever</source>
        <translation>ab Tausch %1 kehren alle %2 dieselben Matchings wieder, ohne Ende</translation>
    </message>
    <message>
        <source>It made %1 in %2.</source>
        <translation>Es machte %1 und brauchte dafür %2.</translation>
    </message>
    <message>
        <source>The swap method stopped by itself: no man was left with a swap to make. %1</source>
        <translation>Das Tauschverfahren hielt von selbst an: Kein Mann hatte mehr einen Tausch zu machen. %1</translation>
    </message>
    <message>
        <source>The swap method never stops on this instance: its swaps cycle (%1), and a limit of %2 (0 or below) never stops them.</source>
        <translation>Das Tauschverfahren hält auf dieser Instanz nie an: Seine Tausche bilden einen Zyklus (%1), und eine Grenze von %2 (0 oder weniger) hält sie nie an.</translation>
    </message>
    <message>
        <source>they repeat</source>
        <translation>sie wiederholen sich</translation>
    </message>
    <message>
        <source>You stopped the swap method after %1 in %2.</source>
        <translation>Sie haben das Tauschverfahren angehalten; bis dahin machte es %1 und brauchte dafür %2.</translation>
    </message>
    <message>
        <source> Its swaps were cycling: %1.</source>
        <translation> Seine Tausche liefen im Zyklus: %1.</translation>
    </message>
    <message>
        <source>The swap method stopped after its first step, which made no swap: a limit of 0 stops it there. %1</source>
        <translation>Das Tauschverfahren hielt nach seinem ersten Schritt an, der keinen Tausch machte: Eine Grenze von 0 hält es dort an. %1</translation>
    </message>
    <message>
        <source>The swap method stopped at the limit of %1. %2</source>
        <translation>Das Tauschverfahren hielt an seiner Grenze an (%1). %2</translation>
    </message>
    <message>
        <source> It still had swaps to make, but its swaps do not cycle: with a higher limit it would stop by itself.</source>
        <translation> Es hatte noch Tausche zu machen, aber seine Tausche bilden keinen Zyklus: Mit einer höheren Grenze würde es von selbst anhalten.</translation>
    </message>
    <message>
        <source> Its swaps were cycling: %1, so without the limit it would never have stopped.</source>
        <translation> Seine Tausche liefen im Zyklus: %1; ohne die Grenze hätte es also nie angehalten.</translation>
    </message>
    <message>
        <source> The limit came first, but its swaps would cycle: %1, so without the limit it would never stop.</source>
        <translation> Die Grenze kam zuerst, aber seine Tausche würden einen Zyklus bilden: %1; ohne die Grenze würde es also nie anhalten.</translation>
    </message>
    <message>
        <source>Its final matching is stable: it is Gale–Shapley&apos;s matching, the men-optimal one.</source>
        <translation>Sein Endmatching ist stabil: Es ist das Matching von Gale–Shapley, das männeroptimale.</translation>
    </message>
    <message>
        <source>Its final matching is stable, %1 away from the men-optimal one (Gale–Shapley&apos;s).</source>
        <translation>Sein Endmatching ist stabil und liegt %1 vom männeroptimalen (dem von Gale–Shapley) entfernt.</translation>
    </message>
    <message>
        <source>Its final matching is stable.</source>
        <translation>Sein Endmatching ist stabil.</translation>
    </message>
    <message>
        <source>Its final matching is not stable: %1. The nearest stable matching gives %2 of the %3 men another partner.</source>
        <translation>Sein Endmatching ist nicht stabil: %1. Das nächste stabile Matching gibt %2 der %3 Männer eine andere Partnerin.</translation>
    </message>
    <message>
        <source>%1 blocking pair</source>
        <translation>%1 blockierendes Paar</translation>
    </message>
    <message>
        <source>%1 blocking pairs</source>
        <translation>%1 blockierende Paare</translation>
    </message>
    <message>
        <source>Gale–Shapley&apos;s count, %1, counts accepted proposals, not swaps: each time a woman said yes to a man who proposed to her. It ended on the men-optimal stable matching, as it always does.</source>
        <translation>Die Zahl von Gale–Shapley, %1, zählt angenommene Anträge, keine Tausche: jedes Mal, wenn eine Frau einem Mann, der ihr einen Antrag machte, zusagte. Es endete beim männeroptimalen stabilen Matching, wie immer.</translation>
    </message>
    <message>
        <source>Gale–Shapley&apos;s count, %1, counts accepted proposals, not swaps: each time a woman said yes to a man who proposed to her. It did not end on the men-optimal stable matching, which should never happen.</source>
        <translation>Die Zahl von Gale–Shapley, %1, zählt angenommene Anträge, keine Tausche: jedes Mal, wenn eine Frau einem Mann, der ihr einen Antrag machte, zusagte. Es endete nicht beim männeroptimalen stabilen Matching, was nie vorkommen dürfte.</translation>
    </message>
    <message>
        <source>Both methods ended on the same matching.</source>
        <translation>Beide Verfahren endeten beim selben Matching.</translation>
    </message>
    <message>
        <source> (rank sum %1 each)</source>
        <translation> (Rangsumme jeweils %1)</translation>
    </message>
    <message>
        <source> (rank sum %1 against %2)</source>
        <translation> (Rangsumme %1 gegenüber %2)</translation>
    </message>
    <message>
        <source>better</source>
        <translation>besser</translation>
    </message>
    <message>
        <source>worse</source>
        <translation>schlechter</translation>
    </message>
    <message>
        <source>as good</source>
        <translation>gleich gut</translation>
    </message>
    <message>
        <source>Beside Gale–Shapley&apos;s matching, the swap method&apos;s is %1 for both sides: for the men%2 and for the women%3.</source>
        <translation>Verglichen mit dem Matching von Gale–Shapley ist das des Tauschverfahrens für beide Seiten %1: für die Männer%2 und für die Frauen%3.</translation>
    </message>
    <message>
        <source>Beside Gale–Shapley&apos;s matching, the swap method&apos;s is %1 for the men%2 and %3 for the women%4.</source>
        <translation>Verglichen mit dem Matching von Gale–Shapley ist das des Tauschverfahrens für die Männer%2 %1 und für die Frauen%4 %3.</translation>
    </message>
    <message>
        <source>This instance has at least %1 (the count stopped there; the sex-equal one is the best of those counted), from %2.</source>
        <translation>Diese Instanz hat mindestens %1 (die Zählung hörte dort auf; das geschlechtergerechte ist das beste der gezählten); sie gehen aus %2 hervor.</translation>
    </message>
    <message>
        <source>This instance has exactly one stable matching: men-optimal and women-optimal are the same.</source>
        <translation>Diese Instanz hat genau ein stabiles Matching: Männeroptimal und frauenoptimal sind dasselbe.</translation>
    </message>
    <message>
        <source>This instance has %1, reached through %2 from the men-optimal one.</source>
        <translation>Diese Instanz hat %1, die vom männeroptimalen aus über %2 erreicht werden.</translation>
    </message>
    <message>
        <source>%1 with %2</source>
        <translation>%1 mit %2</translation>
    </message>
    <message>
        <source>Its pairs: %1.</source>
        <translation>Seine Paare: %1.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>Blocking pairs: %1.</source>
        <translation>Blockierende Paare: %1.</translation>
    </message>
    <message>
        <source>Gale–Shapley&apos;s pairs: %1.</source>
        <translation>Die Paare von Gale–Shapley: %1.</translation>
    </message>
</context>
<context>
    <name>Examples</name>
    <message>
        <source>Swaps that cycle</source>
        <translation>Tausche im Zyklus</translation>
    </message>
    <message>
        <source>The swap method on this 8 × 8 instance never settles: after a few swaps it brings back a matching it has already made, and from there it goes round the same matchings for ever.</source>
        <translation>Das Tauschverfahren kommt auf dieser 8 × 8-Instanz nie zur Ruhe: Nach einigen Tauschen bringt es ein Matching zurück, das es schon hatte, und von dort durchläuft es ohne Ende dieselben Matchings.</translation>
    </message>
    <message>
        <source>Run it with a limit of 40, then replay the Matching page one swap at a time and follow the cycle by hand; the Analysis page names the swap where it starts and its length.</source>
        <translation>Führen Sie es mit einer Grenze von 40 aus, spielen Sie dann die Seite Matching Tausch für Tausch ab und verfolgen Sie den Zyklus von Hand; die Seite Analyse nennt den Tausch, mit dem er beginnt, und seine Länge.</translation>
    </message>
    <message>
        <source>Many stable matchings</source>
        <translation>Viele stabile Matchings</translation>
    </message>
    <message>
        <source>Four independent 2 × 2 blocks, each of which can be matched either way: 2 × 2 × 2 × 2 = 16 stable matchings, a four-dimensional cube.</source>
        <translation>Vier unabhängige 2 × 2-Blöcke, von denen jeder auf beide Arten gepaart werden kann: 2 × 2 × 2 × 2 = 16 stabile Matchings, ein vierdimensionaler Würfel.</translation>
    </message>
    <message>
        <source>Open the Lattice page: each edge flips one block; compare the men-optimal top with the women-optimal bottom.</source>
        <translation>Öffnen Sie die Seite Verband: Jede Kante kehrt einen Block um; vergleichen Sie das männeroptimale Matching oben mit dem frauenoptimalen unten.</translation>
    </message>
    <message>
        <source>A unique stable matching</source>
        <translation>Ein einziges stabiles Matching</translation>
    </message>
    <message>
        <source>This 5 × 5 instance has exactly one stable matching: the best one for the men is also the best one for the women, and the swap method finds it too.</source>
        <translation>Diese 5 × 5-Instanz hat genau ein stabiles Matching: Das beste für die Männer ist auch das beste für die Frauen, und das Tauschverfahren findet es ebenfalls.</translation>
    </message>
    <message>
        <source>Compare both sides proposing on the Gale–Shapley page: different proposals, the same matching; the lattice is a single node.</source>
        <translation>Vergleichen Sie auf der Seite Gale–Shapley beide werbenden Seiten: andere Anträge, dasselbe Matching; der Verband ist ein einziger Knoten.</translation>
    </message>
    <message>
        <source>The swap method ends unstable</source>
        <translation>Das Tauschverfahren endet instabil</translation>
    </message>
    <message>
        <source>The swap method stops because no swap it would make is left, yet pairs still block its final matching.</source>
        <translation>Das Tauschverfahren hält an, weil ihm kein Tausch mehr bleibt, und doch blockieren noch Paare sein Endmatching.</translation>
    </message>
    <message>
        <source>Look at the red frames on the Matching page, then at the node marked N on the Lattice page: the stable matching nearest to where the swaps stopped.</source>
        <translation>Sehen Sie sich die roten Rahmen auf der Seite Matching an und dann den mit N markierten Knoten auf der Seite Verband: das stabile Matching, das dem Ende der Tausche am nächsten liegt.</translation>
    </message>
    <message>
        <source>The swap method ends on another stable matching</source>
        <translation>Das Tauschverfahren endet bei einem anderen stabilen Matching</translation>
    </message>
    <message>
        <source>The swap method ends on a stable matching, but not on Gale–Shapley&apos;s men-optimal one.</source>
        <translation>Das Tauschverfahren endet bei einem stabilen Matching, aber nicht beim männeroptimalen von Gale–Shapley.</translation>
    </message>
    <message>
        <source>On the Lattice page the marks GS and SW sit on different nodes; compare their costs by hovering over them.</source>
        <translation>Auf der Seite Verband stehen die Marken GS und SW an verschiedenen Knoten; vergleichen Sie ihre Kosten, indem Sie auf sie zeigen.</translation>
    </message>
    <message>
        <source>Knuth&apos;s 4 × 4 instance</source>
        <translation>Knuths 4 × 4-Instanz</translation>
    </message>
    <message>
        <source>The instance from Knuth&apos;s lectures on stable marriage, built on a Latin square, with ten stable matchings, the most four men and four women can have.</source>
        <translation>Die Instanz aus Knuths Vorlesungen über stabile Heiraten, aufgebaut auf einem lateinischen Quadrat, mit zehn stabilen Matchings, den meisten, die vier Männer und vier Frauen haben können.</translation>
    </message>
    <message>
        <source>Open the Lattice page and list the rotations; replay Gale–Shapley with each side proposing and see how far apart the two ends are.</source>
        <translation>Öffnen Sie die Seite Verband und sehen Sie sich die Rotationen an; spielen Sie Gale–Shapley mit jeder der beiden Seiten als werbender ab und sehen Sie, wie weit die beiden Enden auseinanderliegen.</translation>
    </message>
    <message>
        <source>Gale–Shapley with rejections</source>
        <translation>Gale–Shapley mit Abweisungen</translation>
    </message>
    <message>
        <source>Five men and five women with names, made for the Gale–Shapley page: with the men proposing it takes six rounds, with offers turned down and engagements broken for a better offer, and the instance has four stable matchings.</source>
        <translation>Fünf Männer und fünf Frauen mit Namen, gemacht für die Seite Gale–Shapley: Wenn die Männer werben, dauert es sechs Runden, mit abgewiesenen Anträgen und Verlobungen, die für einen besseren Antrag gelöst werden; die Instanz hat vier stabile Zuordnungen.</translation>
    </message>
    <message>
        <source>On the Gale–Shapley page step by round in the lists: Bea gets three offers in the first round and keeps Dan; follow the struck-through names and the free men to the end, then let the women propose.</source>
        <translation>Auf der Seite Gale–Shapley rundenweise in den Listen schrittweise vorgehen: Bea bekommt in der ersten Runde drei Anträge und behält Dan; den durchgestrichenen Namen und den freien Männern bis zum Ende folgen, dann die Frauen werben lassen.</translation>
    </message>
    <message>
        <source>Over 200 stable matchings</source>
        <translation>Über 200 stabile Zuordnungen</translation>
    </message>
    <message>
        <source>Three copies of Knuth&apos;s 4 × 4 instance side by side (12 × 12), everyone preferring their own block: 10 × 10 × 10 = 1000 stable matchings, too many to draw as a lattice.</source>
        <translation>Drei Kopien von Knuths 4 × 4-Instanz nebeneinander (12 × 12), jede Person bevorzugt den eigenen Block: 10 × 10 × 10 = 1000 stabile Zuordnungen, zu viele, um sie als Verband zu zeichnen.</translation>
    </message>
    <message>
        <source>Open the Lattice page: it shows the rotation poset instead, three separate pieces, one for each block; a stable matching is any choice of rotations closed downwards.</source>
        <translation>Die Seite Verband öffnen: Sie zeigt stattdessen die Rotations-Halbordnung, drei getrennte Teile, einen je Block; eine stabile Zuordnung ist jede nach unten abgeschlossene Auswahl von Rotationen.</translation>
    </message>
</context>
<context>
    <name>GaleShapleyReplay</name>
    <message>
        <source>%1th</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1st</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1nd</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1rd</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>woman %1</source>
        <translation>Frau %1</translation>
    </message>
    <message>
        <source>man %1</source>
        <translation>Mann %1</translation>
    </message>
    <message>
        <source>nobody</source>
        <translation>niemand</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 und %2 weitere</translation>
    </message>
    <message>
        <source>%1 proposes to %2 (his %3 choice); she is free and accepts</source>
        <translation>%1 macht %2 einen Antrag (seine %3 Wahl); sie ist frei und nimmt an</translation>
    </message>
    <message>
        <source>%1 proposes to %2 (her %3 choice); he is free and accepts</source>
        <translation>%1 macht %2 einen Antrag (ihre %3 Wahl); er ist frei und nimmt an</translation>
    </message>
    <message>
        <source>%1 proposes to %2 (his %3 choice); she holds %4 and prefers %1 (rank %5 &lt; %6): %4 is free again</source>
        <translation>%1 macht %2 einen Antrag (seine %3 Wahl); sie ist mit %4 verlobt und zieht %1 vor (Rang %5 &lt; %6): %4 ist wieder frei</translation>
    </message>
    <message>
        <source>%1 proposes to %2 (her %3 choice); he holds %4 and prefers %1 (rank %5 &lt; %6): %4 is free again</source>
        <translation>%1 macht %2 einen Antrag (ihre %3 Wahl); er ist mit %4 verlobt und zieht %1 vor (Rang %5 &lt; %6): %4 ist wieder frei</translation>
    </message>
    <message>
        <source>%1 proposes to %2 (his %3 choice); she holds %4 and rejects him (rank %5 &gt; %6)</source>
        <translation>%1 macht %2 einen Antrag (seine %3 Wahl); sie ist mit %4 verlobt und weist ihn ab (Rang %5 &gt; %6)</translation>
    </message>
    <message>
        <source>%1 proposes to %2 (her %3 choice); he holds %4 and rejects her (rank %5 &gt; %6)</source>
        <translation>%1 macht %2 einen Antrag (ihre %3 Wahl); er ist mit %4 verlobt und weist sie ab (Rang %5 &gt; %6)</translation>
    </message>
</context>
<context>
    <name>GaleShapleyRounds</name>
    <message>
        <source>Round %1 of %2: proposing: %3; rejected: %4; still free: %5</source>
        <translation>Runde %1 von %2: es werben: %3; abgewiesen: %4; noch frei: %5</translation>
    </message>
</context>
<context>
    <name>Glossary</name>
    <message>
        <source>blocking pair</source>
        <translation>blockierendes Paar</translation>
    </message>
    <message>
        <source>A man and a woman who are not partners but each rank the other above their own partner. In the sample, the matching 1 2 3 has the blocking pair man 1 and woman 3: he ranks her first and his partner second, she ranks him first and her partner third.</source>
        <translation>Ein Mann und eine Frau, die nicht Partner sind, aber einander jeweils höher einstufen als ihren eigenen Partner. Im Beispiel hat das Matching 1 2 3 das blockierende Paar Mann 1 und Frau 3: Er setzt sie auf Rang 1 und seine Partnerin auf Rang 2, sie setzt ihn auf Rang 1 und ihren Partner auf Rang 3.</translation>
    </message>
    <message>
        <source>stable matching</source>
        <translation>stabiles Matching</translation>
    </message>
    <message>
        <source>A matching without a blocking pair. The sample has exactly one: 3 1 2.</source>
        <translation>Ein Matching ohne blockierendes Paar. Das Beispiel hat genau eines: 3 1 2.</translation>
    </message>
    <message>
        <source>step</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>One examination of one man by the swap method: he looks, best first, at the women he ranks above his partner, for one who ranks him above her own partner. A step makes one swap or none.</source>
        <translation>Eine Prüfung eines Mannes durch das Tauschverfahren: Er geht die Frauen, die er höher einstuft als seine Partnerin, von der besten an durch und sucht eine, die ihn höher einstuft als ihren eigenen Partner. Ein Schritt macht einen Tausch oder keinen.</translation>
    </message>
    <message>
        <source>swap</source>
        <translation>Tausch</translation>
    </message>
    <message>
        <source>What a successful step does: the man takes the woman who prefers him, and her partner takes his former partner, so two men exchange partners.</source>
        <translation>Was ein erfolgreicher Schritt tut: Der Mann nimmt die Frau, die ihn vorzieht, und ihr Partner nimmt seine bisherige Partnerin; so tauschen zwei Männer ihre Partnerinnen.</translation>
    </message>
    <message>
        <source>cycle</source>
        <translation>Zyklus</translation>
    </message>
    <message>
        <source>The swap method comes back to a matching it has seen before and, being in the same state, makes the same swaps again, for ever. &quot;From swap s every p swaps&quot; means that the matching after swap s comes back after swap s + p, s + 2p, and so on; only the limit stops such a run.</source>
        <translation>Das Tauschverfahren kehrt zu einem Matching zurück, das es schon einmal hatte, und macht im selben Zustand dieselben Tausche immer wieder, ohne Ende. „Ab Tausch s alle p Tausche“ heißt: Das Matching nach Tausch s kehrt nach Tausch s + p, s + 2p und so weiter wieder; nur die Grenze beendet einen solchen Lauf.</translation>
    </message>
    <message>
        <source>accepted proposals</source>
        <translation>angenommene Anträge</translation>
    </message>
    <message>
        <source>Gale–Shapley&apos;s count: each time a woman says yes to a man who proposes, whether she was free or leaves her partner for him. In the sample there are 3, one for each man.</source>
        <translation>Die Zählung von Gale–Shapley: jedes Mal, wenn eine Frau einem Mann, der ihr einen Antrag macht, zusagt, ob sie frei war oder ihren Partner für ihn verlässt. Im Beispiel sind es 3, einer für jeden Mann.</translation>
    </message>
    <message>
        <source>men-optimal</source>
        <translation>männeroptimal</translation>
    </message>
    <message>
        <source>The stable matching in which every man has the best partner he has in any stable matching. Gale–Shapley with the men proposing always finds it.</source>
        <translation>Das stabile Matching, in dem jeder Mann die beste Partnerin hat, die er in irgendeinem stabilen Matching hat. Gale–Shapley mit werbenden Männern findet es immer.</translation>
    </message>
    <message>
        <source>women-optimal</source>
        <translation>frauenoptimal</translation>
    </message>
    <message>
        <source>The stable matching in which every woman has the best partner she has in any stable matching; it is at the same time the worst stable matching for every man. When there is only one stable matching, as in the sample, men-optimal and women-optimal are the same.</source>
        <translation>Das stabile Matching, in dem jede Frau den besten Partner hat, den sie in irgendeinem stabilen Matching hat; es ist zugleich das schlechteste stabile Matching für jeden Mann. Gibt es nur ein stabiles Matching, wie im Beispiel, sind männeroptimal und frauenoptimal dasselbe.</translation>
    </message>
    <message>
        <source>rotation</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>A round of partner changes that leads from one stable matching to the next one down from the men&apos;s side: some men each move to the next woman on their list who would have them, and every woman concerned gets a man she prefers. Every stable matching is reached from the men-optimal one by such rotations; how many it takes says how far it lies from Gale–Shapley&apos;s matching.</source>
        <translation>Eine Runde von Partnerwechseln, die von einem stabilen Matching zum nächsten führt, von der Seite der Männer aus eine Stufe tiefer: Einige Männer wechseln jeweils zur nächsten Frau auf ihrer Liste, die sie nehmen würde, und jede betroffene Frau bekommt einen Mann, den sie vorzieht. Jedes stabile Matching wird vom männeroptimalen aus durch solche Rotationen erreicht; wie viele es braucht, sagt, wie weit es vom Matching von Gale–Shapley entfernt liegt.</translation>
    </message>
    <message>
        <source>nearest stable matching</source>
        <translation>nächstes stabiles Matching</translation>
    </message>
    <message>
        <source>For an unstable matching, the stable matching that keeps the most pairs of it. Its distance is the number of men who have another partner there.</source>
        <translation>Zu einem instabilen Matching das stabile Matching, das die meisten seiner Paare behält. Sein Abstand ist die Zahl der Männer, die dort eine andere Partnerin haben.</translation>
    </message>
    <message>
        <source>men&apos;s cost</source>
        <translation>Kosten der Männer</translation>
    </message>
    <message>
        <source>The sum of the ranks the men give their partners; 1 is a first choice, so smaller is better for the men. In the sample&apos;s 3 1 2 the men give ranks 1, 1 and 2: 4.</source>
        <translation>Die Summe der Ränge, die die Männer ihren Partnerinnen geben; 1 ist die erste Wahl, also ist kleiner besser für die Männer. Im Matching 3 1 2 des Beispiels geben die Männer die Ränge 1, 1 und 2: 4.</translation>
    </message>
    <message>
        <source>women&apos;s cost</source>
        <translation>Kosten der Frauen</translation>
    </message>
    <message>
        <source>The sum of the ranks the women give their partners; smaller is better for the women. In the sample&apos;s 3 1 2 the women give ranks 3, 1 and 1: 5.</source>
        <translation>Die Summe der Ränge, die die Frauen ihren Partnern geben; kleiner ist besser für die Frauen. Im Matching 3 1 2 des Beispiels geben die Frauen die Ränge 3, 1 und 1: 5.</translation>
    </message>
    <message>
        <source>egalitarian</source>
        <translation>egalitär</translation>
    </message>
    <message>
        <source>The men&apos;s and the women&apos;s cost together. The egalitarian stable matching has the smallest such sum of all stable matchings (9 in the sample).</source>
        <translation>Die Kosten der Männer und der Frauen zusammen. Das egalitäre stabile Matching hat unter allen stabilen Matchings die kleinste solche Summe (9 im Beispiel).</translation>
    </message>
    <message>
        <source>sex-equality</source>
        <translation>Geschlechtergleichheit</translation>
    </message>
    <message>
        <source>The difference between the men&apos;s and the women&apos;s cost (1 in the sample). The sex-equal stable matching has the smallest difference: the fairest between the two sides.</source>
        <translation>Der Unterschied zwischen den Kosten der Männer und denen der Frauen (1 im Beispiel). Das geschlechtergerechte stabile Matching hat den kleinsten Unterschied: Es ist das gerechteste zwischen beiden Seiten.</translation>
    </message>
    <message>
        <source>regret</source>
        <translation>Bedauern</translation>
    </message>
    <message>
        <source>The worst rank anyone gives their partner (3 in the sample: woman 1 has her last choice). The minimum-regret stable matching makes that worst rank as small as it can be.</source>
        <translation>Der schlechteste Rang, den irgendjemand seinem Partner gibt (3 im Beispiel: Frau 1 hat ihre letzte Wahl). Das stabile Matching mit minimalem Bedauern macht diesen schlechtesten Rang so klein wie möglich.</translation>
    </message>
    <message>
        <source>minimum regret</source>
        <translation>minimales Bedauern</translation>
    </message>
    <message>
        <source>The stable matching whose regret, the worst rank anyone gives their partner, is smallest.</source>
        <translation>Das stabile Matching, dessen Bedauern, der schlechteste Rang, den irgendjemand seinem Partner gibt, am kleinsten ist.</translation>
    </message>
    <message>
        <source>greedy matching</source>
        <translation>Greedy-Matching</translation>
    </message>
    <message>
        <source>The swap method&apos;s first matching: man 1, then man 2, and so on, each takes the woman he ranks best among those still free.</source>
        <translation>Das erste Matching des Tauschverfahrens: Mann 1, dann Mann 2 und so weiter nimmt jeder die Frau, die er unter den noch freien am besten einstuft.</translation>
    </message>
    <message>
        <source>lattice</source>
        <translation>Verband</translation>
    </message>
    <message>
        <source>All stable matchings of an instance, ordered by how good they are for the men: one lies above another when every man has a partner at least as good in it. The men-optimal matching is on top, the women-optimal at the bottom, and each step down eliminates one rotation. The sample&apos;s lattice is a single matching, 3 1 2.</source>
        <translation>Alle stabilen Matchings einer Instanz, geordnet danach, wie gut sie für die Männer sind: Eines liegt über einem anderen, wenn darin jeder Mann eine mindestens so gute Partnerin hat. Das männeroptimale Matching steht oben, das frauenoptimale unten, und jeder Schritt nach unten eliminiert eine Rotation. Der Verband des Beispiels ist ein einziges Matching, 3 1 2.</translation>
    </message>
    <message>
        <source>rotation poset</source>
        <translation>Rotations-Halbordnung</translation>
    </message>
    <message>
        <source>The rotations of an instance, each drawn below the rotations that must be eliminated before it. Every set of rotations that holds, with each rotation, all those before it gives one stable matching, so a poset of a few rotations can stand for thousands of stable matchings.</source>
        <translation>Die Rotationen einer Instanz, jede unter den Rotationen gezeichnet, die vor ihr eliminiert werden müssen. Jede Menge von Rotationen, die mit jeder Rotation auch alle vor ihr enthält, ergibt ein stabiles Matching; so kann eine Halbordnung aus wenigen Rotationen für Tausende stabiler Matchings stehen.</translation>
    </message>
    <message>
        <source>Hasse diagram</source>
        <translation>Hasse-Diagramm</translation>
    </message>
    <message>
        <source>A drawing of an order in which each item is a node and a line joins two items only when one comes directly after the other, the later one lower down; what follows from following lines is not drawn again. The Lattice page draws the lattice, or the rotation poset, this way.</source>
        <translation>Die Zeichnung einer Ordnung, in der jedes Element ein Knoten ist und eine Linie zwei Elemente nur dann verbindet, wenn eines direkt auf das andere folgt, das spätere weiter unten; was aus dem Folgen von Linien folgt, wird nicht noch einmal gezeichnet. Die Seite Verband zeichnet so den Verband oder die Rotations-Halbordnung.</translation>
    </message>
</context>
<context>
    <name>LatticeMarks</name>
    <message>
        <source>Gale–Shapley&apos;s (men-optimal)</source>
        <translation>das von Gale–Shapley (männeroptimal)</translation>
    </message>
    <message>
        <source>egalitarian</source>
        <translation>egalitär</translation>
    </message>
    <message>
        <source>minimum-regret</source>
        <translation>minimales Bedauern</translation>
    </message>
    <message>
        <source>sex-equal</source>
        <translation>geschlechtergerecht</translation>
    </message>
    <message>
        <source>the swap method&apos;s final matching</source>
        <translation>das Endmatching des Tauschverfahrens</translation>
    </message>
    <message>
        <source>nearest to the swap method&apos;s final matching (%1)</source>
        <translation>dem Endmatching des Tauschverfahrens am nächsten (%1)</translation>
    </message>
    <message>
        <source>%1 man differs</source>
        <translation>%1 Mann weicht ab</translation>
    </message>
    <message>
        <source>%1 men differ</source>
        <translation>%1 Männer weichen ab</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <source>PNG pictures (*.png);;SVG drawings (*.svg)</source>
        <translation>PNG-Bilder (*.png);;SVG-Zeichnungen (*.svg)</translation>
    </message>
</context>
<context>
    <name>Replay</name>
    <message>
        <source>The greedy matching: each man in turn took the woman he ranks highest among those still free.</source>
        <translation>Das Greedy-Matching: Jeder Mann nahm der Reihe nach die Frau, die er unter den noch freien am höchsten einstuft.</translation>
    </message>
    <message>
        <source>Gale–Shapley&apos;s matching: the men proposed in turn, and each woman kept the best proposal so far.</source>
        <translation>Das Matching von Gale–Shapley: Die Männer machten der Reihe nach Anträge, und jede Frau behielt den bisher besten Antrag.</translation>
    </message>
    <message>
        <source>%1 swap</source>
        <translation>%1 Tausch</translation>
    </message>
    <message>
        <source>%1 swaps</source>
        <translation>%1 Tausche</translation>
    </message>
    <message>
        <source>Man %1, examined, looked at woman %2, whom he ranks %3, above his partner, woman %4 (rank %5); she ranks him %6, above her partner, man %7 (rank %8), so men %1 and %7 exchanged partners.</source>
        <translation>Der geprüfte Mann %1 sah sich Frau %2 an, der er Rang %3 gibt, vor seiner Partnerin, Frau %4 (Rang %5); sie gibt ihm Rang %6, vor ihrem Partner, Mann %7 (Rang %8), also tauschten die Männer %1 und %7 ihre Partnerinnen.</translation>
    </message>
    <message>
        <source> Inside the cycle: from swap %1 the same matchings come back every %2.</source>
        <translation> Im Zyklus: Ab Tausch %1 kehren alle %2 dieselben Matchings wieder.</translation>
    </message>
    <message>
        <source>From swap %1 the same matchings come back every %2; with this limit the run will never end — STOP ends it.</source>
        <translation>Ab Tausch %1 kehren alle %2 dieselben Matchings wieder; mit dieser Grenze endet der Lauf nie – STOPP beendet ihn.</translation>
    </message>
    <message>
        <source>From swap %1 the same matchings come back every %2; only the limit of %3 ends the run.</source>
        <translation>Ab Tausch %1 kehren alle %2 dieselben Matchings wieder; nur die Grenze (%3) beendet den Lauf.</translation>
    </message>
    <message>
        <source>Stopped after %1</source>
        <translation>Angehalten: %1</translation>
    </message>
</context>
<context>
    <name>RunReport</name>
    <message>
        <source>Our algorithm: stable</source>
        <translation>Unser Algorithmus: stabil</translation>
    </message>
    <message>
        <source>GS algorithm: stable</source>
        <translation>GS-Algorithmus: stabil</translation>
    </message>
    <message>
        <source>Our algorithm: 1 blocking pair</source>
        <translation>Unser Algorithmus: 1 blockierendes Paar</translation>
    </message>
    <message>
        <source>GS algorithm: 1 blocking pair</source>
        <translation>GS-Algorithmus: 1 blockierendes Paar</translation>
    </message>
    <message>
        <source>Our algorithm: %1 blocking pairs</source>
        <translation>Unser Algorithmus: %1 blockierende Paare</translation>
    </message>
    <message>
        <source>GS algorithm: %1 blocking pairs</source>
        <translation>GS-Algorithmus: %1 blockierende Paare</translation>
    </message>
    <message>
        <source>Results of stablematch %1</source>
        <translation>Ergebnisse von stablematch %1</translation>
    </message>
    <message>
        <source>n = %1, max swaps = %2, random instance</source>
        <translation>n = %1, Tauschgrenze = %2, zufällige Instanz</translation>
    </message>
    <message>
        <source>n = %1, max swaps = %2, data file %3</source>
        <translation>n = %1, Tauschgrenze = %2, Datendatei %3</translation>
    </message>
    <message>
        <source>Number of swaps for our algorithm: %1 (stopped there)</source>
        <translation>Tausche unseres Algorithmus: %1 (dort angehalten)</translation>
    </message>
    <message>
        <source>Number of swaps for our algorithm: %1 (%2)</source>
        <translation>Tausche unseres Algorithmus: %1 (%2)</translation>
    </message>
    <message>
        <source>Number of swaps for GS algorithm: %1 (%2)</source>
        <translation>Angenommene Anträge des GS-Algorithmus: %1 (%2)</translation>
    </message>
    <message>
        <source>Number of swaps for GS algorithm: not run</source>
        <translation>Angenommene Anträge des GS-Algorithmus: nicht ausgeführt</translation>
    </message>
    <message>
        <source>%1 with %2</source>
        <translation>%1 mit %2</translation>
    </message>
    <message>
        <source>Names of the men: %1</source>
        <translation>Namen der Männer: %1</translation>
    </message>
    <message>
        <source>Names of the women: %1</source>
        <translation>Namen der Frauen: %1</translation>
    </message>
    <message>
        <source>Our algorithm&apos;s matching when stopped: %1</source>
        <translation>Matching unseres Algorithmus beim Anhalten: %1</translation>
    </message>
    <message>
        <source>Our algorithm&apos;s final matching: %1</source>
        <translation>Endmatching unseres Algorithmus: %1</translation>
    </message>
    <message>
        <source>GS algorithm&apos;s final matching: %1</source>
        <translation>Endmatching des GS-Algorithmus: %1</translation>
    </message>
</context>
<context>
    <name>stablematch::AnalysisPanel</name>
    <message>
        <source>men</source>
        <translation>Männer</translation>
    </message>
    <message>
        <source>women</source>
        <translation>Frauen</translation>
    </message>
    <message>
        <source>egalitarian</source>
        <translation>egalitär</translation>
    </message>
    <message>
        <source>sex-equality</source>
        <translation>Gleichheit</translation>
    </message>
    <message>
        <source>regret</source>
        <translation>Bedauern</translation>
    </message>
    <message>
        <source>The swap method&apos;s final matching: the one the run stopped on.</source>
        <translation>Das Endmatching des Tauschverfahrens: das, bei dem der Lauf aufhörte.</translation>
    </message>
    <message>
        <source>Gale–Shapley&apos;s matching, which is always the men-optimal stable matching.</source>
        <translation>Das Matching von Gale–Shapley, das immer das männeroptimale stabile Matching ist.</translation>
    </message>
    <message>
        <source>The sex-equal stable matching: the stable matching whose men&apos;s and women&apos;s costs differ least.</source>
        <translation>Das geschlechtergerechte stabile Matching: das stabile Matching, bei dem sich die Kosten der Männer und der Frauen am wenigsten unterscheiden.</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Why the swap method stopped, where its final matching stands, how the two methods compare and how many stable matchings the instance has</source>
        <translation>Warum das Tauschverfahren aufhörte, wo sein Endmatching steht, wie die beiden Verfahren abschneiden und wie viele stabile Matchings die Instanz hat</translation>
    </message>
    <message>
        <source>Costs</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>What each matching costs the men and the women, in sums of ranks</source>
        <translation>Was jedes Matching die Männer und die Frauen kostet, als Summen von Rängen</translation>
    </message>
    <message>
        <source>The sums of the ranks each side gives its partners (1 is a first choice): men, women, both together (egalitarian), their difference (sex-equality), and the worst rank anyone gives their partner (regret). Smaller is better. Each row and column says more in its own tooltip.</source>
        <translation>Die Summen der Ränge, die jede Seite ihren Partnern gibt (1 ist die erste Wahl): Männer, Frauen, beide zusammen (egalitär), ihr Unterschied (Geschlechtergleichheit) und der schlechteste Rang, den irgendjemand seinem Partner gibt (Bedauern). Kleiner ist besser. Jede Zeile und Spalte erklärt mehr in ihrem eigenen Tooltip.</translation>
    </message>
    <message>
        <source>&amp;Copy analysis</source>
        <translation>Analyse &amp;kopieren</translation>
    </message>
    <message>
        <source>Copy the analysis and the costs table as text (Ctrl+Shift+C)</source>
        <translation>Die Analyse und die Kostentabelle als Text kopieren (Strg+Umschalt+C)</translation>
    </message>
    <message>
        <source>Copy analysis</source>
        <translation>Analyse kopieren</translation>
    </message>
    <message>
        <source>Puts the analysis and the costs table on the clipboard as text</source>
        <translation>Legt die Analyse und die Kostentabelle als Text in die Zwischenablage</translation>
    </message>
    <message>
        <source>&lt;p&gt;During and after each run, the analysis of its instance appears here: why the swap method stopped, how many stable matchings there are, and what each matching costs.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Während und nach jedem Lauf erscheint hier die Analyse seiner Instanz: warum das Tauschverfahren aufhörte, wie viele stabile Matchings es gibt und was jedes Matching kostet.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>The swap method</source>
        <translation>Das Tauschverfahren</translation>
    </message>
    <message>
        <source>Gale–Shapley and the stable matchings</source>
        <translation>Gale–Shapley und die stabilen Matchings</translation>
    </message>
    <message>
        <source>Being computed…</source>
        <translation>Wird berechnet…</translation>
    </message>
    <message>
        <source>Running: %1 so far, in %2.</source>
        <translation>Läuft: bisher %1, in %2.</translation>
    </message>
    <message>
        <source>%1 swap</source>
        <translation>%1 Tausch</translation>
    </message>
    <message>
        <source>%1 swaps</source>
        <translation>%1 Tausche</translation>
    </message>
    <message>
        <source>%1 step</source>
        <translation>%1 Schritt</translation>
    </message>
    <message>
        <source>%1 steps</source>
        <translation>%1 Schritte</translation>
    </message>
</context>
<context>
    <name>stablematch::BlockingChart</name>
    <message>
        <source>Swap method</source>
        <translation>Tauschverfahren</translation>
    </message>
    <message>
        <source>Gale–Shapley: 0</source>
        <translation>Gale–Shapley: 0</translation>
    </message>
    <message>
        <source>In the grid</source>
        <translation>Im Gitter</translation>
    </message>
    <message>
        <source>swaps</source>
        <translation>Tausche</translation>
    </message>
    <message>
        <source>swaps (logarithmic scale)</source>
        <translation>Tausche (logarithmische Skala)</translation>
    </message>
    <message>
        <source>blocking&lt;br&gt;pairs</source>
        <translation>blockie-&lt;br&gt;rende Paare</translation>
    </message>
    <message>
        <source>Blocking pairs after each swap</source>
        <translation>Blockierende Paare nach jedem Tausch</translation>
    </message>
    <message>
        <source>A chart of the number of blocking pairs after each swap of the swap method, with Gale–Shapley&apos;s 0 and the start of the swaps&apos; cycle. Click a swap to see its matching.</source>
        <translation>Ein Diagramm der Zahl blockierender Paare nach jedem Tausch des Tauschverfahrens, mit der 0 von Gale–Shapley und dem Beginn des Zyklus der Tausche. Ein Klick auf einen Tausch zeigt sein Matching.</translation>
    </message>
    <message>
        <source>Save the chart as a picture…</source>
        <translation>Diagramm als Bild speichern…</translation>
    </message>
    <message>
        <source>Save the Chart</source>
        <translation>Diagramm speichern</translation>
    </message>
    <message>
        <source>Cycle from swap %1</source>
        <translation>Zyklus ab Tausch %1</translation>
    </message>
    <message>
        <source>Swap %1: %2</source>
        <translation>Tausch %1: %2</translation>
    </message>
    <message>
        <source>stable, no blocking pair</source>
        <translation>stabil, kein blockierendes Paar</translation>
    </message>
    <message>
        <source>1 blocking pair</source>
        <translation>1 blockierendes Paar</translation>
    </message>
    <message>
        <source>%1 blocking pairs</source>
        <translation>%1 blockierende Paare</translation>
    </message>
    <message>
        <source>%1 Shown: %2.</source>
        <translation>%1 Gezeigt: %2.</translation>
    </message>
    <message>
        <source>Splitter handle</source>
        <translation>Teilungsgriff</translation>
    </message>
    <message>
        <source>Drag up or down to share the height between the parts above and below</source>
        <translation>Nach oben oder unten ziehen, um die Höhe zwischen den Teilen darüber und darunter aufzuteilen</translation>
    </message>
    <message>
        <source>Drag left or right to share the width between the parts beside it</source>
        <translation>Nach links oder rechts ziehen, um die Breite zwischen den Teilen daneben aufzuteilen</translation>
    </message>
    <message>
        <source>Blocking pairs after each swap: %1</source>
        <translation>Blockierende Paare nach jedem Tausch: %1</translation>
    </message>
    <message>
        <source>blocking pairs</source>
        <translation>blockierende Paare</translation>
    </message>
</context>
<context>
    <name>stablematch::ExamplesDialog</name>
    <message>
        <source>Examples</source>
        <translation>Beispiele</translation>
    </message>
    <message>
        <source>&amp;Run it</source>
        <translation>&amp;Starten</translation>
    </message>
    <message>
        <source>Puts the example&apos;s file in the file box and its swap limit in the limit box, then presses RUN</source>
        <translation>Setzt die Datei des Beispiels in das Dateifeld und seine Tauschgrenze in das Grenzfeld und drückt dann RUN</translation>
    </message>
    <message>
        <source>Try this:</source>
        <translation>Probieren Sie:</translation>
    </message>
    <message>
        <source>&lt;p&gt;The example files were not found: they are installed with the program in share/stablematch/examples.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Die Beispieldateien wurden nicht gefunden: Sie werden mit dem Programm in share/stablematch/examples installiert.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;File: %1&lt;/p&gt;</source>
        <translation>&lt;p&gt;Datei: %1&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Run it uses the example&apos;s own swap limit, %1, in place of the %2 in the limit box.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Starten verwendet die eigene Tauschgrenze des Beispiels, %1, statt der %2 im Grenzfeld.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nichts</translation>
    </message>
</context>
<context>
    <name>stablematch::Form1</name>
    <message>
        <source>STOP</source>
        <translation>STOPP</translation>
    </message>
    <message>
        <source>End the run after the step in progress and keep everything it showed (Esc)</source>
        <translation>Den Lauf nach dem laufenden Schritt beenden und alles behalten, was er gezeigt hat (Esc)</translation>
    </message>
    <message>
        <source>Final matchings:</source>
        <translation>Endmatchings:</translation>
    </message>
    <message>
        <source>&amp;Browse…</source>
        <translation>Aus&amp;wählen…</translation>
    </message>
    <message>
        <source>Choose a data file for the box on the left; the box can still be typed in.</source>
        <translation>Eine Datendatei für das Feld links auswählen; in das Feld kann weiterhin getippt werden.</translation>
    </message>
    <message>
        <source>Save &amp;instance…</source>
        <translation>&amp;Instanz speichern…</translation>
    </message>
    <message>
        <source>Write the instance of the last run as a data file that RUN can load again.</source>
        <translation>Die Instanz des letzten Laufs als Datendatei schreiben, die RUN wieder laden kann.</translation>
    </message>
    <message>
        <source>E&amp;xamples…</source>
        <translation>&amp;Beispiele…</translation>
    </message>
    <message>
        <source>Run one of the ready-made instances, each with what it shows and what to try.</source>
        <translation>Eine der vorbereiteten Instanzen ausführen, jede mit dem, was sie zeigt und was man ausprobieren kann.</translation>
    </message>
    <message>
        <source>Help (F1)</source>
        <translation>Hilfe (F1)</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Matching</source>
        <translation>Matching</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Everything the run printed: both matrices, every matching, Gale–Shapley&apos;s result</source>
        <translation>Alles, was der Lauf ausgegeben hat: beide Matrizen, jedes Matching, das Ergebnis von Gale–Shapley</translation>
    </message>
    <message>
        <source>The matching as a grid, the blocking pairs after each swap, and a replay of the run</source>
        <translation>Das Matching als Gitter, die blockierenden Paare nach jedem Tausch und eine Wiedergabe des Laufs</translation>
    </message>
    <message>
        <source>Why the swap method stopped, the stable matchings and what each matching costs</source>
        <translation>Warum das Tauschverfahren aufhörte, die stabilen Matchings und was jedes Matching kostet</translation>
    </message>
    <message>
        <source>Gale–Shapley</source>
        <translation>Gale–Shapley</translation>
    </message>
    <message>
        <source>Gale–Shapley one proposal at a time, the men or the women proposing</source>
        <translation>Gale–Shapley Antrag für Antrag, mit werbenden Männern oder Frauen</translation>
    </message>
    <message>
        <source>Lattice</source>
        <translation>Verband</translation>
    </message>
    <message>
        <source>Every stable matching of the instance, ordered from the men-optimal to the women-optimal</source>
        <translation>Jedes stabile Matching der Instanz, geordnet vom männeroptimalen bis zum frauenoptimalen</translation>
    </message>
    <message>
        <source>Swaps made by our algorithm: each swap exchanges the partners of two men.</source>
        <translation>Die Tausche unseres Algorithmus: Jeder Tausch vertauscht die Partnerinnen zweier Männer.</translation>
    </message>
    <message>
        <source>Gale–Shapley&apos;s count is its accepted proposals: each time a woman says yes to a man, whether she was free or left her partner for him.</source>
        <translation>Gale–Shapley zählt seine angenommenen Anträge: jedes Mal, wenn eine Frau einem Mann zusagt, ob sie frei war oder ihren Partner für ihn verließ.</translation>
    </message>
    <message>
        <source>Whether the method&apos;s final matching is stable, or how many blocking pairs it has: pairs who each prefer the other to their own partner.</source>
        <translation>Ob das Endmatching des Verfahrens stabil ist oder wie viele blockierende Paare es hat: Paare, die einander jeweils ihrem eigenen Partner vorziehen.</translation>
    </message>
    <message>
        <source>Matrix size n</source>
        <translation>Matrixgröße n</translation>
    </message>
    <message>
        <source>The number of men and of women, from 1 to 119</source>
        <translation>Die Zahl der Männer und der Frauen, von 1 bis 119</translation>
    </message>
    <message>
        <source>Maximum swaps</source>
        <translation>Höchstzahl der Tausche</translation>
    </message>
    <message>
        <source>The swap limit; 0 or below never stops a run whose swaps cycle</source>
        <translation>Die Tauschgrenze; 0 oder weniger hält einen Lauf, dessen Tausche einen Zyklus bilden, nie an</translation>
    </message>
    <message>
        <source>Data file name</source>
        <translation>Name der Datendatei</translation>
    </message>
    <message>
        <source>A file with two preference matrices; empty for a random instance</source>
        <translation>Eine Datei mit zwei Präferenzmatrizen; leer für eine zufällige Instanz</translation>
    </message>
    <message>
        <source>Runs the swap method and then Gale–Shapley on a new instance</source>
        <translation>Führt das Tauschverfahren und dann Gale–Shapley auf einer neuen Instanz aus</translation>
    </message>
    <message>
        <source>Ends the program</source>
        <translation>Beendet das Programm</translation>
    </message>
    <message>
        <source>Asks whether to continue the run; Cancel ends the program</source>
        <translation>Fragt, ob der Lauf weitergehen soll; Cancel beendet das Programm</translation>
    </message>
    <message>
        <source>Writes sample.txt, a data file to start from</source>
        <translation>Schreibt sample.txt, eine Datendatei als Ausgangspunkt</translation>
    </message>
    <message>
        <source>Ends the run in progress after its current step and keeps the window (Escape)</source>
        <translation>Beendet den laufenden Lauf nach seinem aktuellen Schritt und behält das Fenster (Esc)</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Chooses a data file for the file name box</source>
        <translation>Wählt eine Datendatei für das Feld des Dateinamens</translation>
    </message>
    <message>
        <source>Save instance</source>
        <translation>Instanz speichern</translation>
    </message>
    <message>
        <source>Writes the last run&apos;s instance as a data file</source>
        <translation>Schreibt die Instanz des letzten Laufs als Datendatei</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Opens the help page (F1)</source>
        <translation>Öffnet die Hilfeseite (F1)</translation>
    </message>
    <message>
        <source>Result pages</source>
        <translation>Ergebnisseiten</translation>
    </message>
    <message>
        <source>Results, Matching, Analysis, Gale–Shapley and Lattice; the arrow keys, or Ctrl+Page Down and Ctrl+Page Up, switch</source>
        <translation>Ergebnisse, Matching, Analyse, Gale–Shapley und Verband; die Pfeiltasten oder Strg+Bild ab und Strg+Bild auf wechseln</translation>
    </message>
    <message>
        <source>Everything the run printed; Ctrl+S saves it with the analysis</source>
        <translation>Alles, was der Lauf ausgegeben hat; Strg+S speichert es mit der Analyse</translation>
    </message>
    <message>
        <source>Scroll the controls</source>
        <translation>Bedienelemente scrollen</translation>
    </message>
    <message>
        <source>Scrolls the controls when the window is shorter than the form</source>
        <translation>Scrollt die Bedienelemente, wenn das Fenster niedriger als das Formular ist</translation>
    </message>
    <message>
        <source>Wrote sample.txt in</source>
        <translation>sample.txt geschrieben in</translation>
    </message>
    <message>
        <source>Choose a Data File</source>
        <translation>Datendatei auswählen</translation>
    </message>
    <message>
        <source>Text files (*.txt);;Preference lists (*.lists);;JSON instances (*.json);;All files (*)</source>
        <translation>Textdateien (*.txt);;Präferenzlisten (*.lists);;JSON-Instanzen (*.json);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Saved the instance (n = %1) as</source>
        <translation>Instanz (n = %1) gespeichert als</translation>
    </message>
    <message>
        <source>&amp;Edit…</source>
        <translation>B&amp;earbeiten…</translation>
    </message>
    <message>
        <source>Edit an instance&apos;s ranks and names in tables: the last run&apos;s, a data file&apos;s or a new one; then save it or run it.</source>
        <translation>Die Ränge und Namen einer Instanz in Tabellen bearbeiten: die des letzten Laufs, die einer Datendatei oder eine neue; dann speichern oder ausführen.</translation>
    </message>
    <message>
        <source>Edit instance</source>
        <translation>Instanz bearbeiten</translation>
    </message>
    <message>
        <source>Opens the instance editor: both rank tables and the names</source>
        <translation>Öffnet den Instanzeditor: beide Rangtabellen und die Namen</translation>
    </message>
    <message>
        <source>The names in the data file were not used:</source>
        <translation>Die Namen in der Datendatei wurden nicht verwendet:</translation>
    </message>
    <message>
        <source>the last run</source>
        <translation>der letzte Lauf</translation>
    </message>
    <message>
        <source>Cannot make a folder for the edited instance in %1: %2. Save it as a data file and run that instead.</source>
        <translation>Für die bearbeitete Instanz lässt sich in %1 kein Ordner anlegen: %2. Speichern Sie sie als Datendatei und führen Sie stattdessen diese aus.</translation>
    </message>
    <message>
        <source>Ran the edited instance (n = %1) from</source>
        <translation>Bearbeitete Instanz (n = %1) ausgeführt aus</translation>
    </message>
    <message>
        <source>Nothing has run yet. Type the matrix size n and the number of max swaps on the right (or a data file&apos;s name), then press RUN: the run&apos;s matrices and matchings are written here. Examples… has ready-made instances to start from; F1 opens the help.</source>
        <translation>Noch ist nichts gelaufen. Geben Sie rechts die Matrixgröße n und die Zahl der maximalen Tausche ein (oder den Namen einer Datendatei) und drücken Sie RUN: Die Matrizen und Matchings des Laufs erscheinen hier. Beispiele… bietet vorbereitete Instanzen zum Anfangen; F1 öffnet die Hilfe.</translation>
    </message>
    <message>
        <source>Example: %1, with its own swap limit %2 (the limit box held %3):</source>
        <translation>Beispiel: %1, mit seiner eigenen Tauschgrenze %2 (im Grenzfeld stand %3):</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nichts</translation>
    </message>
    <message>
        <source>Save Instance</source>
        <translation>Instanz speichern</translation>
    </message>
</context>
<context>
    <name>stablematch::GaleShapleyPage</name>
    <message>
        <source>men %1, women %2, egalitarian %3, sex-equality %4, regret %5</source>
        <translation>Männer %1, Frauen %2, egalitär %3, Geschlechtergleichheit %4, Bedauern %5</translation>
    </message>
    <message>
        <source>Men propose</source>
        <translation>Männer werben</translation>
    </message>
    <message>
        <source>Women propose</source>
        <translation>Frauen werben</translation>
    </message>
    <message>
        <source>Proposing side</source>
        <translation>Werbende Seite</translation>
    </message>
    <message>
        <source>Whether the men or the women propose in the replay below</source>
        <translation>Ob in der Wiedergabe unten die Männer oder die Frauen Anträge machen</translation>
    </message>
    <message>
        <source>The men proposing is the run&apos;s Gale–Shapley; the women proposing ends on the women-optimal matching.</source>
        <translation>Mit werbenden Männern ist es das Gale–Shapley des Laufs; mit werbenden Frauen endet es beim frauenoptimalen Matching.</translation>
    </message>
    <message>
        <source>Engagements after the proposal</source>
        <translation>Verlobungen nach dem Antrag</translation>
    </message>
    <message>
        <source>Men in rows, women in columns: who is engaged to whom after the proposal shown</source>
        <translation>Männer in Zeilen, Frauen in Spalten: wer nach dem gezeigten Antrag mit wem verlobt ist</translation>
    </message>
    <message>
        <source>Proposal</source>
        <translation>Antrag</translation>
    </message>
    <message>
        <source>Which proposal of Gale–Shapley to show, from the first to the last</source>
        <translation>Welcher Antrag von Gale–Shapley gezeigt wird, vom ersten bis zum letzten</translation>
    </message>
    <message>
        <source>Replays Gale–Shapley one proposal at a time. Click it or the grid, then use the arrow keys, Page Up/Down, Home and End; Space plays and stops.</source>
        <translation>Gibt Gale–Shapley Antrag für Antrag wieder. Klicken Sie darauf oder auf das Gitter und nutzen Sie dann die Pfeiltasten, Bild auf/ab, Pos1 und Ende; die Leertaste spielt ab und hält an.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Play proposals</source>
        <translation>Anträge abspielen</translation>
    </message>
    <message>
        <source>Steps through the proposals on its own; press again to stop</source>
        <translation>Geht die Anträge von selbst durch; erneut drücken zum Anhalten</translation>
    </message>
    <message>
        <source>Plays the proposals from the one shown to the last</source>
        <translation>Spielt die Anträge vom gezeigten bis zum letzten ab</translation>
    </message>
    <message>
        <source>Men-optimal matching</source>
        <translation>Männeroptimales Matching</translation>
    </message>
    <message>
        <source>Women-optimal matching</source>
        <translation>Frauenoptimales Matching</translation>
    </message>
    <message>
        <source>Where Gale–Shapley ends with the men proposing</source>
        <translation>Wo Gale–Shapley mit werbenden Männern endet</translation>
    </message>
    <message>
        <source>Where Gale–Shapley ends with the women proposing</source>
        <translation>Wo Gale–Shapley mit werbenden Frauen endet</translation>
    </message>
    <message>
        <source>&lt;b&gt;Men-optimal&lt;/b&gt; (men propose, Gale–Shapley&apos;s)</source>
        <translation>&lt;b&gt;Männeroptimal&lt;/b&gt; (Männer werben, das von Gale–Shapley)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Women-optimal&lt;/b&gt; (women propose)</source>
        <translation>&lt;b&gt;Frauenoptimal&lt;/b&gt; (Frauen werben)</translation>
    </message>
    <message>
        <source>Proposal %1 of %2: %3</source>
        <translation>Antrag %1 von %2: %3</translation>
    </message>
    <message>
        <source>Before the first proposal: everyone is free.</source>
        <translation>Vor dem ersten Antrag: Alle sind frei.</translation>
    </message>
    <message>
        <source>%1 proposals, %2 accepted; %3 of %4 engaged</source>
        <translation>%1 Anträge, %2 angenommen; %3 von %4 verlobt</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>One proposal a step</source>
        <translation>Ein Antrag je Schritt</translation>
    </message>
    <message>
        <source>One round a step</source>
        <translation>Eine Runde je Schritt</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>Whether the slider steps through single proposals or whole rounds</source>
        <translation>Ob der Schieberegler einzelne Anträge oder ganze Runden durchläuft</translation>
    </message>
    <message>
        <source>A round: every free proposer proposes to the next on the list, then everyone proposed to keeps the best offer and rejects the others. Rounds and single proposals end on the same matching.</source>
        <translation>Eine Runde: Jede freie werbende Person macht der nächsten auf ihrer Liste einen Antrag, dann behält jede umworbene Person den besten Antrag und weist die anderen ab. Runden und einzelne Anträge enden bei derselben Zuordnung.</translation>
    </message>
    <message>
        <source>Preference lists</source>
        <translation>Präferenzlisten</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Whether the step is shown in the preference lists or in the grid</source>
        <translation>Ob der Schritt in den Präferenzlisten oder im Raster gezeigt wird</translation>
    </message>
    <message>
        <source>The lists as drawn on a blackboard, for small instances; the grid for any size</source>
        <translation>Die Listen wie an der Tafel, für kleine Instanzen; das Raster für jede Größe</translation>
    </message>
    <message>
        <source>Each person&apos;s preference list, first choice first: proposals rejected struck through, engagements framed</source>
        <translation>Die Präferenzliste jeder Person, erste Wahl zuerst: abgewiesene Anträge durchgestrichen, Verlobungen eingerahmt</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Runde</translation>
    </message>
    <message>
        <source>Which round of Gale–Shapley to show, from the first to the last</source>
        <translation>Welche Runde von Gale–Shapley gezeigt wird, von der ersten bis zur letzten</translation>
    </message>
    <message>
        <source>&lt;b&gt;framed&lt;/b&gt;: engaged · &lt;s&gt;struck through&lt;/s&gt;: proposed and rejected, or left for a better offer · %1: proposed in the step shown</source>
        <translation>&lt;b&gt;eingerahmt&lt;/b&gt;: verlobt · &lt;s&gt;durchgestrichen&lt;/s&gt;: Antrag abgewiesen oder für einen besseren verlassen · %1: hat im gezeigten Schritt einen Antrag gemacht</translation>
    </message>
    <message>
        <source>▶ green frame</source>
        <translation>▶ grüner Rahmen</translation>
    </message>
    <message>
        <source>■ engaged · %1 · shades: his rank upper left (blue), her rank lower right (orange); darker: preferred</source>
        <translation>■ verlobt · %1 · Schattierung: sein Rang oben links (blau), ihr Rang unten rechts (orange); dunkler: bevorzugt</translation>
    </message>
    <message>
        <source>green frame: the column of the woman who proposed in the step shown</source>
        <translation>grüner Rahmen: die Spalte der Frau, die im gezeigten Schritt einen Antrag gemacht hat</translation>
    </message>
    <message>
        <source>green frame: the row of the man who proposed in the step shown</source>
        <translation>grüner Rahmen: die Zeile des Mannes, der im gezeigten Schritt einen Antrag gemacht hat</translation>
    </message>
    <message>
        <source>Before the first round: everyone is free.</source>
        <translation>Vor der ersten Runde: Alle sind frei.</translation>
    </message>
    <message>
        <source>%1 proposals so far; %2 of %3 engaged</source>
        <translation>%1 Anträge bisher; %2 von %3 verlobt</translation>
    </message>
    <message>
        <source>Free women: %1</source>
        <translation>Freie Frauen: %1</translation>
    </message>
    <message>
        <source>Free men: %1</source>
        <translation>Freie Männer: %1</translation>
    </message>
    <message>
        <source>(The lists are meant for small instances; the grid shows this one whole.)</source>
        <translation>(Die Listen sind für kleine Instanzen gedacht; das Raster zeigt diese ganz.)</translation>
    </message>
    <message>
        <source>%1 proposal, %2 accepted</source>
        <translation>%1 Antrag, %2 angenommen</translation>
    </message>
    <message>
        <source>%1 proposals, %2 accepted</source>
        <translation>%1 Anträge, %2 angenommen</translation>
    </message>
    <message>
        <source>%1 proposal so far; %2 of %3 engaged</source>
        <translation>%1 Antrag bisher; %2 von %3 verlobt</translation>
    </message>
    <message>
        <source>%1 proposal, %2 accepted; %3 of %4 engaged</source>
        <translation>%1 Antrag, %2 angenommen; %3 von %4 verlobt</translation>
    </message>
</context>
<context>
    <name>stablematch::HelpDialog</name>
    <message>
        <source>&lt;h3&gt;Words&lt;/h3&gt;&lt;p&gt;What the window&apos;s words mean; the examples use the sample file below, whose only stable matching is 3 1 2.&lt;/p&gt;&lt;dl&gt;</source>
        <translation>&lt;h3&gt;Begriffe&lt;/h3&gt;&lt;p&gt;Was die Wörter des Fensters bedeuten; die Beispiele verwenden die Beispieldatei unten, deren einziges stabiles Matching 3 1 2 ist.&lt;/p&gt;&lt;dl&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Gale&amp;ndash;Shapley&lt;/h3&gt; &lt;p&gt;Each free man proposes to the best woman he has not yet proposed to; she accepts if she is free or prefers him to her partner, who is then free again. It always ends on a stable matching, the best stable matching for every man (&lt;i&gt;men-optimal&lt;/i&gt;). Its count, &quot;Number of swaps for GS algorithm&quot;, is the number of &lt;i&gt;accepted proposals&lt;/i&gt;.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Gale&amp;ndash;Shapley&lt;/h3&gt; &lt;p&gt;Jeder freie Mann macht der besten Frau einen Antrag, der er noch keinen gemacht hat; sie nimmt an, wenn sie frei ist oder ihn ihrem Partner vorzieht, der dann wieder frei ist. Es endet immer bei einem stabilen Matching, dem besten stabilen Matching für jeden Mann (&lt;i&gt;männeroptimal&lt;/i&gt;). Seine Zahl, „Number of swaps for GS algorithm“, ist die Zahl der &lt;i&gt;angenommenen Anträge&lt;/i&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Stable Matching Help</source>
        <translation>Hilfe zu Stable Matching</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Stable Matching&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;A program for experimenting with the stable marriage problem: it runs Pellowan and Ostrevi&apos;s swap method and Gale–Shapley on the same instance and compares what they find.&lt;/p&gt;&lt;p&gt;Released under the %2 licence: free to use, copy, change and pass on, with the copyright and licence notice, and without any warranty.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Stable Matching&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;Ein Programm zum Experimentieren mit dem Problem der stabilen Heirat: Es führt das Tauschverfahren von Pellowan und Ostrevi und Gale–Shapley auf derselben Instanz aus und vergleicht, was sie finden.&lt;/p&gt;&lt;p&gt;Veröffentlicht unter der Lizenz %2: frei zu verwenden, zu kopieren, zu ändern und weiterzugeben, mit dem Urheberrechts- und Lizenzhinweis und ohne jede Gewährleistung.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About Stable Matching</source>
        <translation>Über Stable Matching</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Hilfetext</translation>
    </message>
    <message>
        <source>How to use the window, page by page, and what its words mean</source>
        <translation>Wie das Fenster zu bedienen ist, Seite für Seite, und was seine Begriffe bedeuten</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Stable matching: Pellowan and Ostrevi&apos;s algorithm&lt;/h2&gt; &lt;p&gt;n men and n women each rank everyone on the other side, 1 being the first choice. A &lt;i&gt;matching&lt;/i&gt; pairs each man with one woman. A man and a woman who are not partners but each prefer the other to their own partner form a &lt;i&gt;blocking pair&lt;/i&gt;; a matching without one is &lt;i&gt;stable&lt;/i&gt;.&lt;/p&gt;&lt;p&gt;On this page: &lt;a href=&quot;#run&quot;&gt;a run&lt;/a&gt; · &lt;a href=&quot;#results&quot;&gt;Results&lt;/a&gt; · &lt;a href=&quot;#matching&quot;&gt;Matching&lt;/a&gt; · &lt;a href=&quot;#analysis&quot;&gt;Analysis&lt;/a&gt; · &lt;a href=&quot;#galeshapley&quot;&gt;Gale&amp;ndash;Shapley&lt;/a&gt; · &lt;a href=&quot;#lattice&quot;&gt;Lattice&lt;/a&gt; · &lt;a href=&quot;#editor&quot;&gt;the editor&lt;/a&gt; · &lt;a href=&quot;#words&quot;&gt;words&lt;/a&gt; · &lt;a href=&quot;#file&quot;&gt;the data file&lt;/a&gt; · &lt;a href=&quot;#keys&quot;&gt;keys&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Stabiles Matching: der Algorithmus von Pellowan und Ostrevi&lt;/h2&gt; &lt;p&gt;n Männer und n Frauen ordnen jeweils alle auf der anderen Seite, 1 ist die erste Wahl. Ein &lt;i&gt;Matching&lt;/i&gt; ordnet jedem Mann eine Frau zu. Ein Mann und eine Frau, die keine Partner sind, aber einander beide ihrem eigenen Partner vorziehen, bilden ein &lt;i&gt;blockierendes Paar&lt;/i&gt;; ein Matching ohne ein solches ist &lt;i&gt;stabil&lt;/i&gt;.&lt;/p&gt;&lt;p&gt;Auf dieser Seite: &lt;a href=&quot;#run&quot;&gt;ein Lauf&lt;/a&gt; · &lt;a href=&quot;#results&quot;&gt;Ergebnisse&lt;/a&gt; · &lt;a href=&quot;#matching&quot;&gt;Matching&lt;/a&gt; · &lt;a href=&quot;#analysis&quot;&gt;Analyse&lt;/a&gt; · &lt;a href=&quot;#galeshapley&quot;&gt;Gale&amp;ndash;Shapley&lt;/a&gt; · &lt;a href=&quot;#lattice&quot;&gt;Verband&lt;/a&gt; · &lt;a href=&quot;#editor&quot;&gt;der Editor&lt;/a&gt; · &lt;a href=&quot;#words&quot;&gt;Begriffe&lt;/a&gt; · &lt;a href=&quot;#file&quot;&gt;die Datendatei&lt;/a&gt; · &lt;a href=&quot;#keys&quot;&gt;Tasten&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;&lt;a name=&quot;run&quot;&gt;&lt;/a&gt;A run&lt;/h3&gt; &lt;p&gt;Type the matrix size n (1 to 119) and the number of max swaps (&amp;minus;32768 to 32767), optionally the name of a data file (or choose one with &lt;b&gt;Browse…&lt;/b&gt;, or drop one on the window), and press &lt;b&gt;RUN&lt;/b&gt;. Without a file both rank matrices are drawn at random. RUN prints both matrices, then every matching of our algorithm, then Gale&amp;ndash;Shapley&apos;s.&lt;/p&gt; &lt;p&gt;&lt;b&gt;STOP&lt;/b&gt;, or &lt;b&gt;Escape&lt;/b&gt;, ends the run in progress after the step it is in and keeps everything it showed: the pages replay and analyse what it did so far. &lt;b&gt;PAUSE&lt;/b&gt; asks after the next step whether to go on: OK or Escape goes on, Cancel ends the program. &lt;b&gt;EXIT&lt;/b&gt; ends the program at once. &lt;b&gt;Sample File&lt;/b&gt; writes the 3 &amp;times; 3 example &lt;tt&gt;sample.txt&lt;/tt&gt; into the current folder. RUN, Sample File and the file buttons wait while a run is in progress.&lt;/p&gt; &lt;p&gt;&lt;b&gt;Examples…&lt;/b&gt; runs ready-made instances, each with what it shows and what to try: &lt;a href=&quot;examples:&quot;&gt;choose one&lt;/a&gt;. &lt;b&gt;Run it&lt;/b&gt; puts the example&apos;s file in the file box and its own swap limit in the limit box, in place of yours. &lt;b&gt;Edit…&lt;/b&gt; opens the instance editor, &lt;b&gt;Save instance…&lt;/b&gt; writes the last run&apos;s instance as a data file.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;&lt;a name=&quot;run&quot;&gt;&lt;/a&gt;Ein Lauf&lt;/h3&gt; &lt;p&gt;Geben Sie die Matrixgröße n (1 bis 119) und die Zahl der maximalen Tausche (&amp;minus;32768 bis 32767) ein, wahlweise den Namen einer Datendatei (oder wählen Sie eine mit &lt;b&gt;Auswählen…&lt;/b&gt;, oder ziehen Sie eine auf das Fenster), und drücken Sie &lt;b&gt;RUN&lt;/b&gt;. Ohne Datei werden beide Rangmatrizen zufällig gezogen. RUN gibt beide Matrizen aus, dann jedes Matching unseres Algorithmus, dann das von Gale&amp;ndash;Shapley.&lt;/p&gt; &lt;p&gt;&lt;b&gt;STOPP&lt;/b&gt; oder &lt;b&gt;Escape&lt;/b&gt; beendet den laufenden Lauf nach seinem aktuellen Schritt und behält alles, was er gezeigt hat: Die Seiten geben wieder und analysieren, was er bis dahin getan hat. &lt;b&gt;PAUSE&lt;/b&gt; fragt nach dem nächsten Schritt, ob es weitergehen soll: OK oder Escape macht weiter, Cancel beendet das Programm. &lt;b&gt;EXIT&lt;/b&gt; beendet das Programm sofort. &lt;b&gt;Sample File&lt;/b&gt; schreibt das 3 &amp;times; 3-Beispiel &lt;tt&gt;sample.txt&lt;/tt&gt; in den aktuellen Ordner. RUN, Sample File und die Dateiknöpfe warten, solange ein Lauf läuft.&lt;/p&gt; &lt;p&gt;&lt;b&gt;Beispiele…&lt;/b&gt; startet vorbereitete Instanzen, jede mit dem, was sie zeigt und was man ausprobieren kann: &lt;a href=&quot;examples:&quot;&gt;eines wählen&lt;/a&gt;. &lt;b&gt;Starten&lt;/b&gt; setzt die Datei des Beispiels in das Dateifeld und seine eigene Tauschgrenze in das Grenzfeld, anstelle Ihrer. &lt;b&gt;Bearbeiten…&lt;/b&gt; öffnet den Instanzeditor, &lt;b&gt;Instanz speichern…&lt;/b&gt; schreibt die Instanz des letzten Laufs als Datendatei.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Our algorithm: greedy matching, then swaps&lt;/h3&gt; &lt;p&gt;First the men choose in turn, man 1 first, each taking the woman he ranks best among those still free: the &lt;i&gt;greedy matching&lt;/i&gt;. Then the men are examined one at a time, starting with man n. A man tries the women he prefers to his partner, best first; the first of them who prefers him to her own partner takes him, and her partner takes his former partner. That exchange of partners between two men is a &lt;i&gt;swap&lt;/i&gt;. After a swap the examination starts again at man n, but a man once examined is not examined again until every man has been, so the method can stop on a matching that still has blocking pairs. It stops when no man is left to examine, or when the number of swaps reaches the limit.&lt;/p&gt; &lt;p&gt;&lt;b&gt;Why it can cycle.&lt;/b&gt; A swap pleases one man and one woman, but it can leave the other man and woman worse off, and create new blocking pairs. On some instances a series of swaps leads back to a matching seen before, and from there the same swaps repeat for ever. Only the limit stops such a run; with a limit of 0 or below, press STOP or Escape. The Matching page&apos;s header and the Analysis page say from which swap the swaps repeat and how many swaps one round takes.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Unser Algorithmus: Greedy-Matching, dann Tausche&lt;/h3&gt; &lt;p&gt;Zuerst wählen die Männer der Reihe nach, Mann 1 zuerst, jeder die Frau, die er unter den noch freien am höchsten einstuft: das &lt;i&gt;Greedy-Matching&lt;/i&gt;. Dann werden die Männer einzeln geprüft, beginnend mit Mann n. Ein Mann versucht die Frauen, die er seiner Partnerin vorzieht, die beste zuerst; die erste von ihnen, die ihn ihrem eigenen Partner vorzieht, nimmt ihn, und ihr Partner nimmt seine frühere Partnerin. Dieser Wechsel der Partnerinnen zwischen zwei Männern ist ein &lt;i&gt;Tausch&lt;/i&gt;. Nach einem Tausch beginnt die Prüfung wieder bei Mann n, aber ein einmal geprüfter Mann wird erst wieder geprüft, wenn alle Männer geprüft wurden; so kann das Verfahren auf einem Matching anhalten, das noch blockierende Paare hat. Es hält an, wenn kein Mann mehr zu prüfen ist oder wenn die Zahl der Tausche die Grenze erreicht.&lt;/p&gt; &lt;p&gt;&lt;b&gt;Warum es kreisen kann.&lt;/b&gt; Ein Tausch erfreut einen Mann und eine Frau, kann aber den anderen Mann und die andere Frau schlechter stellen und neue blockierende Paare schaffen. Auf manchen Instanzen führt eine Folge von Tauschen zu einem schon gesehenen Matching zurück, und von dort wiederholen sich dieselben Tausche ohne Ende. Nur die Grenze hält einen solchen Lauf an; bei einer Grenze von 0 oder weniger drücken Sie STOPP oder Escape. Die Kopfzeile der Seite Matching und die Seite Analyse sagen, ab welchem Tausch sich die Tausche wiederholen und wie viele Tausche eine Runde dauert.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;&lt;a name=&quot;results&quot;&gt;&lt;/a&gt;The Results page&lt;/h3&gt; &lt;p&gt;Each matching is one line of n numbers: entry i is the woman matched to man i. So &quot;&amp;nbsp;3&amp;nbsp;&amp;nbsp;1&amp;nbsp;&amp;nbsp;2&amp;nbsp;&quot; pairs man 1 with woman 3, man 2 with woman 1 and man 3 with woman 2. The first matching after &quot;Initial and subsequence matching:&quot; is the greedy one, then there is one line per swap; the line after &quot;Final result of GS algorithm:&quot; is Gale&amp;ndash;Shapley&apos;s. Under &quot;Final matchings:&quot; the window says whether each method ended on a stable matching, or how many blocking pairs remain. Ctrl+A and Ctrl+C copy the results; Ctrl+S, or the context menu, saves them with the analysis after them.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;&lt;a name=&quot;results&quot;&gt;&lt;/a&gt;Die Seite Ergebnisse&lt;/h3&gt; &lt;p&gt;Jedes Matching ist eine Zeile aus n Zahlen: Eintrag i ist die Frau, die Mann i zugeordnet ist. So ordnet &quot;&amp;nbsp;3&amp;nbsp;&amp;nbsp;1&amp;nbsp;&amp;nbsp;2&amp;nbsp;&quot; Mann 1 Frau 3 zu, Mann 2 Frau 1 und Mann 3 Frau 2. Das erste Matching nach &quot;Initial and subsequence matching:&quot; ist das Greedy-Matching, dann folgt eine Zeile je Tausch; die Zeile nach &quot;Final result of GS algorithm:&quot; ist die von Gale&amp;ndash;Shapley. Unter &quot;Endmatchings:&quot; sagt das Fenster, ob jedes Verfahren auf einem stabilen Matching endete oder wie viele blockierende Paare bleiben. Strg+A und Strg+C kopieren die Ergebnisse; Strg+S oder das Kontextmenü speichert sie, mit der Analyse danach.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;&lt;a name=&quot;matching&quot;&gt;&lt;/a&gt;The Matching page&lt;/h3&gt; &lt;p&gt;The grid draws one matching, men in rows and women in columns: black cells are the matched pairs, red frames the blocking pairs, and the two men of the swap shown have their rows outlined in green. The shading shows the ranks (darker: more preferred; blue his rank, orange hers), or, with the last shading, who would rather have the other than their partner; the legend under the grid says which. The ranks are written in the cells where they fit; Ctrl+wheel or Ctrl+plus and Ctrl+minus zoom the grid (Ctrl+0 fits it again). The header above the grid says which matching is shown and how many pairs block it, the line under it why that matching came about.&lt;/p&gt; &lt;p&gt;The chart shows the number of blocking pairs after each swap: its tooltip gives the count at a swap, and a click shows that swap&apos;s matching in the grid. A very long run is drawn on a logarithmic swap axis, so that the start of its cycle stays in sight. The context menus of the grid and the chart save them as PNG or SVG pictures.&lt;/p&gt; &lt;p&gt;&lt;b&gt;Replay.&lt;/b&gt; After a run the slider replays every matching of the run, from the greedy one through each swap to Gale&amp;ndash;Shapley&apos;s. On the slider or the grid, Right and Left step one matching, Page Down and Page Up ten, Home and End go to the ends. &lt;b&gt;Play&lt;/b&gt; steps on its own at the speed beside it (1 to 100 matchings a second) and stops at the end; Space plays and pauses from any control of the page.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;&lt;a name=&quot;matching&quot;&gt;&lt;/a&gt;Die Seite Matching&lt;/h3&gt; &lt;p&gt;Das Gitter zeichnet ein Matching, Männer in Zeilen und Frauen in Spalten: Schwarze Zellen sind die zugeordneten Paare, rote Rahmen die blockierenden Paare, und die Zeilen der beiden Männer des gezeigten Tauschs sind grün umrandet. Die Schattierung zeigt die Ränge (dunkler: bevorzugt; blau sein Rang, orange ihrer) oder, mit der letzten Schattierung, wer lieber den anderen als den eigenen Partner hätte; die Legende unter dem Gitter sagt, was gilt. Die Ränge stehen in den Zellen, wo sie Platz haben; Strg+Mausrad oder Strg+Plus und Strg+Minus zoomen das Gitter (Strg+0 passt es wieder ein). Die Kopfzeile über dem Gitter sagt, welches Matching gezeigt wird und wie viele Paare es blockieren, die Zeile darunter, wie es zustande kam.&lt;/p&gt; &lt;p&gt;Das Diagramm zeigt die Zahl der blockierenden Paare nach jedem Tausch: Sein Tooltip nennt die Zahl bei einem Tausch, und ein Klick zeigt das Matching dieses Tauschs im Gitter. Ein sehr langer Lauf wird auf einer logarithmischen Tauschachse gezeichnet, damit der Beginn seines Zyklus sichtbar bleibt. Die Kontextmenüs von Gitter und Diagramm speichern sie als PNG- oder SVG-Bilder.&lt;/p&gt; &lt;p&gt;&lt;b&gt;Wiedergabe.&lt;/b&gt; Nach einem Lauf gibt der Schieberegler jedes Matching des Laufs wieder, vom Greedy-Matching über jeden Tausch bis zu dem von Gale&amp;ndash;Shapley. Auf dem Schieberegler oder dem Gitter gehen Rechts und Links ein Matching weiter, Bild ab und Bild auf zehn, Pos1 und Ende an die Enden. &lt;b&gt;Abspielen&lt;/b&gt; geht von selbst weiter, mit der Geschwindigkeit daneben (1 bis 100 Matchings pro Sekunde), und hält am Ende an; die Leertaste spielt ab und hält an, von jedem Bedienelement der Seite aus.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Names and pairs.&lt;/b&gt; When the instance names its people (a data file with names, or the editor), the names are shown wherever a person appears: the grid&apos;s row and column headers, the header and the line under the grid, and the pictures saved. For a small n the pairs view beside the grid draws the matching as two columns of people with a line per pair: blocking pairs dashed, the two pairs of the last swap marked; it follows the replay and saves as a picture like the grid.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Namen und Paare.&lt;/b&gt; Wenn die Instanz ihre Personen benennt (eine Datendatei mit Namen oder der Editor), stehen die Namen überall, wo eine Person vorkommt: in den Zeilen- und Spaltenköpfen des Gitters, in der Kopfzeile und der Zeile unter dem Gitter und in den gespeicherten Bildern. Für kleine n zeichnet die Paaransicht neben dem Gitter das Matching als zwei Spalten von Personen mit einer Linie je Paar: blockierende Paare gestrichelt, die beiden Paare des letzten Tauschs markiert; sie folgt der Wiedergabe und lässt sich wie das Gitter als Bild speichern.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;&lt;a name=&quot;analysis&quot;&gt;&lt;/a&gt;The Analysis page&lt;/h3&gt; &lt;p&gt;It explains why the swap method stopped, counts the stable matchings and compares the costs of the matchings: the sums of the ranks men and women give their partners, both together (egalitarian), their difference (sex-equality) and the worst rank anyone gives (regret). Every sentence, row and column there explains its words in a tooltip; the words are also explained &lt;a href=&quot;#words&quot;&gt;below&lt;/a&gt;. Ctrl+Shift+C copies the analysis from any page.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;&lt;a name=&quot;analysis&quot;&gt;&lt;/a&gt;Die Seite Analyse&lt;/h3&gt; &lt;p&gt;Sie erklärt, warum das Tauschverfahren anhielt, zählt die stabilen Matchings und vergleicht die Kosten der Matchings: die Summen der Ränge, die Männer und Frauen ihren Partnern geben, beide zusammen (egalitär), ihre Differenz (Geschlechtergleichheit) und den schlechtesten Rang, den jemand vergibt (Bedauern). Jeder Satz, jede Zeile und Spalte dort erklärt ihre Begriffe in einem Tooltip; die Begriffe werden auch &lt;a href=&quot;#words&quot;&gt;unten&lt;/a&gt; erklärt. Strg+Umschalt+C kopiert die Analyse von jeder Seite aus.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;&lt;a name=&quot;galeshapley&quot;&gt;&lt;/a&gt;The Gale&amp;ndash;Shapley page&lt;/h3&gt; &lt;p&gt;Gale&amp;ndash;Shapley on the last run&apos;s instance, one proposal at a time, with the men proposing (as the run does) or the women: choose the side above the grid. The grid shows who is engaged to whom after the proposal shown, the proposer marked; the lines under it say the proposal in words and count the proposals, the accepted ones and the engaged people so far. The slider, the same keys as on the Matching page, and &lt;b&gt;Play&lt;/b&gt; (the whole replay in about ten seconds; Space plays and pauses) step through the proposals. On the right are both ends, the men-optimal and the women-optimal matching, with their costs.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;&lt;a name=&quot;galeshapley&quot;&gt;&lt;/a&gt;Die Seite Gale&amp;ndash;Shapley&lt;/h3&gt; &lt;p&gt;Gale&amp;ndash;Shapley auf der Instanz des letzten Laufs, Antrag für Antrag, mit werbenden Männern (wie im Lauf) oder werbenden Frauen: Wählen Sie die Seite über dem Gitter. Das Gitter zeigt, wer nach dem gezeigten Antrag mit wem verlobt ist, der Werbende markiert; die Zeilen darunter sagen den Antrag in Worten und zählen die bisherigen Anträge, die angenommenen und die Verlobten. Der Schieberegler, dieselben Tasten wie auf der Seite Matching und &lt;b&gt;Abspielen&lt;/b&gt; (die ganze Wiedergabe in etwa zehn Sekunden; die Leertaste spielt ab und hält an) gehen durch die Anträge. Rechts stehen beide Enden, das männeroptimale und das frauenoptimale Matching, mit ihren Kosten.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;As on the blackboard.&lt;/b&gt; The list view shows each proposer&apos;s preference list in order, the proposals made so far struck through, the engagement held marked, the receivers&apos; lists beside it and the free proposers listed; the grid is the second view. The replay steps by proposal or by round (every free proposer proposes, then every receiver keeps the best offer), each round with its summary. The page&apos;s legend says what its marks mean.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Wie an der Tafel.&lt;/b&gt; Die Listenansicht zeigt die Präferenzliste jedes Werbenden der Reihe nach, die bisherigen Anträge durchgestrichen, die gehaltene Verlobung markiert, die Listen der Umworbenen daneben und die freien Werbenden aufgelistet; das Gitter ist die zweite Ansicht. Die Wiedergabe geht Antrag für Antrag oder Runde für Runde (jeder freie Werbende macht einen Antrag, dann behält jeder Umworbene das beste Angebot), jede Runde mit ihrer Zusammenfassung. Die Legende der Seite sagt, was ihre Markierungen bedeuten.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;&lt;a name=&quot;lattice&quot;&gt;&lt;/a&gt;The Lattice page&lt;/h3&gt; &lt;p&gt;Every stable matching of the instance as a Hasse diagram: the men-optimal matching (Gale&amp;ndash;Shapley&apos;s) on top, the women-optimal at the bottom, and a line for each rotation eliminated on the way down. Marks name the special ones: GS Gale&amp;ndash;Shapley&apos;s, E egalitarian, R minimum regret, S sex-equal, SW the swap method&apos;s final matching when it is stable, N the stable matching nearest to it when it is not. Hover over a node for its costs; click it to see its matching in the grid beside, where the men whose partner differs from the swap method&apos;s final matching are outlined and that matching&apos;s blocking pairs framed red. The list under the grid names the rotations; selecting one highlights its lines.&lt;/p&gt; &lt;p&gt;&lt;b&gt;Poset mode.&lt;/b&gt; Past 200 stable matchings the lattice is too large to read, and the page draws the rotation poset instead: each rotation below those that must be eliminated before it. Every set of rotations that holds, with each one, all those above it gives one stable matching. Click a rotation to see its pairs: its men outlined, each with the woman he holds before it.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;&lt;a name=&quot;lattice&quot;&gt;&lt;/a&gt;Die Seite Verband&lt;/h3&gt; &lt;p&gt;Alle stabilen Matchings der Instanz als Hasse-Diagramm: das männeroptimale Matching (das von Gale&amp;ndash;Shapley) oben, das frauenoptimale unten und eine Linie für jede Rotation, die auf dem Weg nach unten eliminiert wird. Markierungen nennen die besonderen: GS das von Gale&amp;ndash;Shapley, E egalitär, R minimales Bedauern, S geschlechtergerecht, SW das Endmatching des Tauschverfahrens, wenn es stabil ist, N das stabile Matching, das ihm am nächsten ist, wenn nicht. Fahren Sie mit der Maus über einen Knoten, um seine Kosten zu sehen; ein Klick zeigt sein Matching im Gitter daneben, wo die Männer umrandet sind, deren Partnerin von der im Endmatching des Tauschverfahrens abweicht, und die blockierenden Paare jenes Matchings rot gerahmt. Die Liste unter dem Gitter nennt die Rotationen; eine auszuwählen hebt ihre Linien hervor.&lt;/p&gt; &lt;p&gt;&lt;b&gt;Halbordnungs-Modus.&lt;/b&gt; Ab 200 stabilen Matchings ist der Verband zu groß zum Lesen, und die Seite zeichnet stattdessen die Rotations-Halbordnung: jede Rotation unter denen, die vor ihr eliminiert werden müssen. Jede Menge von Rotationen, die mit jeder auch alle über ihr enthält, ergibt ein stabiles Matching. Ein Klick auf eine Rotation zeigt ihre Paare: ihre Männer umrandet, jeder mit der Frau, die er vor ihr hat.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;By keyboard.&lt;/b&gt; Tab reaches the diagram; the arrow keys move from node to node along its lines, and Enter shows the focused node&apos;s matching in the grid. The focused node is drawn with a frame and a screen reader reads its number, marks and costs.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Mit der Tastatur.&lt;/b&gt; Tab erreicht das Diagramm; die Pfeiltasten gehen entlang seiner Linien von Knoten zu Knoten, und Enter zeigt das Matching des Knotens mit dem Fokus im Gitter. Der Knoten mit dem Fokus ist gerahmt, und ein Bildschirmleser liest seine Nummer, Markierungen und Kosten vor.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;&lt;a name=&quot;editor&quot;&gt;&lt;/a&gt;The instance editor&lt;/h3&gt; &lt;p&gt;&lt;b&gt;Edit…&lt;/b&gt; opens the editor on the last run&apos;s instance (before any run, a random one of the size in the n box): the men&apos;s ranks of the women and the women&apos;s ranks of the men as two tables, a row per person, the first column their name. Type a rank into a cell: a rank the row already gives someone is exchanged with the cell&apos;s old one, so every row keeps each rank once. &lt;b&gt;Open file…&lt;/b&gt;, &lt;b&gt;New&lt;/b&gt; and &lt;b&gt;From the last run&lt;/b&gt; replace the instance, &lt;b&gt;Save as…&lt;/b&gt; writes it, and &lt;b&gt;Run&lt;/b&gt; runs it with the limit in the window&apos;s box: the editor is then minimised so that the results are in view, and Edit… brings it back with its edits.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;&lt;a name=&quot;editor&quot;&gt;&lt;/a&gt;Der Instanzeditor&lt;/h3&gt; &lt;p&gt;&lt;b&gt;Bearbeiten…&lt;/b&gt; öffnet den Editor mit der Instanz des letzten Laufs (vor jedem Lauf mit einer zufälligen der Größe im n-Feld): die Ränge, die die Männer den Frauen geben, und die, die die Frauen den Männern geben, als zwei Tabellen, eine Zeile je Person, die erste Spalte ihr Name. Tippen Sie einen Rang in eine Zelle: Ein Rang, den die Zeile schon jemandem gibt, wird mit dem alten der Zelle getauscht, so behält jede Zeile jeden Rang einmal. &lt;b&gt;Datei öffnen…&lt;/b&gt;, &lt;b&gt;Neu&lt;/b&gt; und &lt;b&gt;Aus dem letzten Lauf&lt;/b&gt; ersetzen die Instanz, &lt;b&gt;Speichern unter…&lt;/b&gt; schreibt sie, und &lt;b&gt;Starten&lt;/b&gt; führt sie mit der Grenze im Feld des Fensters aus: Der Editor wird dann minimiert, damit die Ergebnisse zu sehen sind, und Bearbeiten… holt ihn mit seinen Änderungen zurück.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Screen readers.&lt;/b&gt; The transcript, the header and the line under the grid, the chart&apos;s count at the swap shown, and the lattice&apos;s nodes are read as they change; the grids are read as tables.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Bildschirmleser.&lt;/b&gt; Das Protokoll, die Kopfzeile und die Zeile unter dem Gitter, die Zahl des Diagramms beim gezeigten Tausch und die Knoten des Verbands werden vorgelesen, wenn sie sich ändern; die Gitter werden als Tabellen gelesen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;&lt;a name=&quot;file&quot;&gt;&lt;/a&gt;The data file&lt;/h3&gt; &lt;p&gt;Whole numbers in decimal: n, then the men&apos;s n &amp;times; n ranks row by row (row i gives the rank man i gives women 1 to n), then the women&apos;s n &amp;times; n ranks. Each row holds each rank 1 to n once. Values are separated by blanks, tabs, line ends or commas. &lt;b&gt;Save instance…&lt;/b&gt; writes the instance of the last run in this format. The sample file:&lt;/p&gt;</source>
        <translation>&lt;h3&gt;&lt;a name=&quot;file&quot;&gt;&lt;/a&gt;Die Datendatei&lt;/h3&gt; &lt;p&gt;Ganze Dezimalzahlen: n, dann die n &amp;times; n Ränge der Männer Zeile für Zeile (Zeile i gibt die Ränge, die Mann i den Frauen 1 bis n gibt), dann die n &amp;times; n Ränge der Frauen. Jede Zeile enthält jeden Rang 1 bis n einmal. Werte werden durch Leerzeichen, Tabulatoren, Zeilenenden oder Kommas getrennt. &lt;b&gt;Instanz speichern…&lt;/b&gt; schreibt die Instanz des letzten Laufs in diesem Format. Die Beispieldatei:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;&lt;a name=&quot;keys&quot;&gt;&lt;/a&gt;Keys&lt;/h3&gt; &lt;p&gt;F1: this page. Tab moves between the boxes, buttons and views; Space or Enter presses the button that has the focus. Escape: STOP during a run. Ctrl+Page Down and Ctrl+Page Up change the page under the results. In a replay (Matching, Gale&amp;ndash;Shapley): Right and Left one step, Page Down and Page Up ten, Home and End to the ends, Space plays and pauses. On a grid: Ctrl+plus, Ctrl+minus and Ctrl+0 zoom. From any page: Ctrl+S saves the results, Ctrl+Shift+C copies the analysis. In the results: Ctrl+A, Ctrl+C.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;&lt;a name=&quot;keys&quot;&gt;&lt;/a&gt;Tasten&lt;/h3&gt; &lt;p&gt;F1: diese Seite. Tab wechselt zwischen Feldern, Knöpfen und Ansichten; Leertaste oder Enter drückt den Knopf mit dem Fokus. Escape: STOPP während eines Laufs. Strg+Bild ab und Strg+Bild auf wechseln die Seite unter den Ergebnissen. In einer Wiedergabe (Matching, Gale&amp;ndash;Shapley): Rechts und Links ein Schritt, Bild ab und Bild auf zehn, Pos1 und Ende an die Enden, die Leertaste spielt ab und hält an. Auf einem Gitter: Strg+Plus, Strg+Minus und Strg+0 zoomen. Von jeder Seite: Strg+S speichert die Ergebnisse, Strg+Umschalt+C kopiert die Analyse. In den Ergebnissen: Strg+A, Strg+C.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>stablematch::InstanceEditor</name>
    <message>
        <source>From the last &amp;run</source>
        <translation>Aus dem letzten &amp;Lauf</translation>
    </message>
    <message>
        <source>Edit the instance of the window&apos;s last run</source>
        <translation>Die Instanz des letzten Laufs im Fenster bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Open file…</source>
        <translation>Datei &amp;öffnen…</translation>
    </message>
    <message>
        <source>Edit an instance from a data file: ranks (.txt), lists (.lists) or JSON (.json)</source>
        <translation>Eine Instanz aus einer Datendatei bearbeiten: Ränge (.txt), Listen (.lists) oder JSON (.json)</translation>
    </message>
    <message>
        <source>&amp;New, n =</source>
        <translation>&amp;Neu, n =</translation>
    </message>
    <message>
        <source>random</source>
        <translation>zufällig</translation>
    </message>
    <message>
        <source>in order</source>
        <translation>geordnet</translation>
    </message>
    <message>
        <source>Everyone ranks the other side in their order: 1, 2, …, n</source>
        <translation>Alle ordnen die andere Seite in ihrer Reihenfolge: 1, 2, …, n</translation>
    </message>
    <message>
        <source>&amp;Make</source>
        <translation>&amp;Erzeugen</translation>
    </message>
    <message>
        <source>Start from a new instance of this size</source>
        <translation>Mit einer neuen Instanz dieser Größe beginnen</translation>
    </message>
    <message>
        <source>&amp;Men&apos;s ranks of the women (1: his first choice)</source>
        <translation>Ränge, die die &amp;Männer den Frauen geben (1: seine erste Wahl)</translation>
    </message>
    <message>
        <source>&amp;Women&apos;s ranks of the men (1: her first choice)</source>
        <translation>Ränge, die die &amp;Frauen den Männern geben (1: ihre erste Wahl)</translation>
    </message>
    <message>
        <source>Men&apos;s ranks</source>
        <translation>Ränge der Männer</translation>
    </message>
    <message>
        <source>Women&apos;s ranks</source>
        <translation>Ränge der Frauen</translation>
    </message>
    <message>
        <source>Editor status</source>
        <translation>Status des Editors</translation>
    </message>
    <message>
        <source>&amp;Save as…</source>
        <translation>&amp;Speichern unter…</translation>
    </message>
    <message>
        <source>Write the instance and its names as a data file: ranks (.txt), lists (.lists) or JSON (.json)</source>
        <translation>Die Instanz und ihre Namen als Datendatei schreiben: Ränge (.txt), Listen (.lists) oder JSON (.json)</translation>
    </message>
    <message>
        <source>R&amp;un</source>
        <translation>A&amp;usführen</translation>
    </message>
    <message>
        <source>Run this instance in the window, with the limit in its box, as RUN runs a data file</source>
        <translation>Diese Instanz im Fenster ausführen, mit der Grenze aus ihrem Feld, so wie RUN eine Datendatei ausführt</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Hide the editor; the edits stay until it is opened again</source>
        <translation>Den Editor ausblenden; die Änderungen bleiben, bis er wieder geöffnet wird</translation>
    </message>
    <message>
        <source>From the last run</source>
        <translation>Aus dem letzten Lauf</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Size of a new instance</source>
        <translation>Größe einer neuen Instanz</translation>
    </message>
    <message>
        <source>Kind of new instance</source>
        <translation>Art der neuen Instanz</translation>
    </message>
    <message>
        <source>Make a new instance</source>
        <translation>Neue Instanz erzeugen</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Ausführen</translation>
    </message>
    <message>
        <source>Instance Editor: n = %1, %2[*]</source>
        <translation>Instanzeditor: n = %1, %2[*]</translation>
    </message>
    <message>
        <source>The edited instance has not been saved. Replace it anyway?</source>
        <translation>Die bearbeitete Instanz ist nicht gespeichert. Trotzdem ersetzen?</translation>
    </message>
    <message>
        <source>There is no instance to use yet: open one or make a new one.</source>
        <translation>Es gibt noch keine Instanz: Öffnen Sie eine oder erzeugen Sie eine neue.</translation>
    </message>
    <message>
        <source>The ranks of %1 do not give each rank from 1 to %2 once.</source>
        <translation>Die Ränge von %1 vergeben nicht jeden Rang von 1 bis %2 genau einmal.</translation>
    </message>
    <message>
        <source>man %1</source>
        <translation>Mann %1</translation>
    </message>
    <message>
        <source>woman %1</source>
        <translation>Frau %1</translation>
    </message>
    <message>
        <source>Instance Editor</source>
        <translation>Instanzeditor</translation>
    </message>
    <message>
        <source>Read %1.</source>
        <translation>%1 gelesen.</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>Saved as %1 (the %2 format).</source>
        <translation>Gespeichert als %1 (im Format %2).</translation>
    </message>
    <message>
        <source>Saved as %1 (the %2 format, with the names).</source>
        <translation>Gespeichert als %1 (im Format %2, mit den Namen).</translation>
    </message>
    <message>
        <source>a new random instance</source>
        <translation>eine neue zufällige Instanz</translation>
    </message>
    <message>
        <source>a new instance in order</source>
        <translation>eine neue geordnete Instanz</translation>
    </message>
    <message>
        <source>A new instance of %1 men and %1 women.</source>
        <translation>Eine neue Instanz mit %1 Männern und %1 Frauen.</translation>
    </message>
    <message>
        <source>Open an Instance</source>
        <translation>Instanz öffnen</translation>
    </message>
    <message>
        <source>Data files</source>
        <translation>Datendateien</translation>
    </message>
    <message>
        <source>Preference lists</source>
        <translation>Präferenzlisten</translation>
    </message>
    <message>
        <source>JSON instances</source>
        <translation>JSON-Instanzen</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>Save the Instance</source>
        <translation>Instanz speichern</translation>
    </message>
    <message>
        <source>Not run: %1</source>
        <translation>Nicht ausgeführt: %1</translation>
    </message>
    <message>
        <source>%1 has been changed or removed since the instance here was read from it or saved to it. The instance here is now the only copy: it counts as unsaved, and Run runs it as it is shown.</source>
        <translation>%1 wurde geändert oder entfernt, seit die Instanz hier daraus gelesen oder dorthin gespeichert wurde. Die Instanz hier ist jetzt die einzige Kopie: Sie gilt als nicht gespeichert, und Ausführen führt sie so aus, wie sie gezeigt wird.</translation>
    </message>
    <message>
        <source>Not saved: the name of %1 cannot be kept in a %2 file, which writes each name as a line of its own: a line break in it, blanks around it or a bare number would read back as another name. Save as a .json file, which keeps any name, or change the name.</source>
        <translation>Nicht gespeichert: Der Name von %1 lässt sich in einer %2-Datei nicht erhalten, die jeden Namen als eigene Zeile schreibt: Ein Zeilenumbruch darin, Leerzeichen davor oder danach oder eine bloße Zahl würden als anderer Name zurückgelesen. Speichern Sie als .json-Datei, die jeden Namen erhält, oder ändern Sie den Namen.</translation>
    </message>
    <message>
        <source>The instance is still in the editor, unsaved: choose another file name or folder with Save as.</source>
        <translation>Die Instanz ist weiter im Editor, nicht gespeichert: Wählen Sie mit „Speichern unter“ einen anderen Dateinamen oder Ordner.</translation>
    </message>
    <message>
        <source>A row per man: his name, then the rank he gives each woman, woman 1 first, then his preference list by name</source>
        <translation>Eine Zeile je Mann: sein Name, dann der Rang, den er jeder Frau gibt, Frau 1 zuerst, dann seine Präferenzliste mit Namen</translation>
    </message>
    <message>
        <source>A row per woman: her name, then the rank she gives each man, man 1 first, then her preference list by name</source>
        <translation>Eine Zeile je Frau: ihr Name, dann der Rang, den sie jedem Mann gibt, Mann 1 zuerst, dann ihre Präferenzliste mit Namen</translation>
    </message>
    <message>
        <source>A row per man: his name, then the rank he gives each woman, then his preference list. Type a rank to change it; the woman who had that rank takes the old one. Or type the list: the women by name or number, first choice first, separated by commas.</source>
        <translation>Eine Zeile je Mann: sein Name, dann der Rang, den er jeder Frau gibt, dann seine Präferenzliste. Tippen Sie einen Rang, um ihn zu ändern; die Frau, die diesen Rang hatte, bekommt den alten. Oder tippen Sie die Liste: die Frauen mit Namen oder Nummer, erste Wahl zuerst, durch Kommas getrennt.</translation>
    </message>
    <message>
        <source>A row per woman: her name, then the rank she gives each man, then her preference list. Type a rank to change it; the man who had that rank takes the old one. Or type the list: the men by name or number, first choice first, separated by commas.</source>
        <translation>Eine Zeile je Frau: ihr Name, dann der Rang, den sie jedem Mann gibt, dann ihre Präferenzliste. Tippen Sie einen Rang, um ihn zu ändern; der Mann, der diesen Rang hatte, bekommt den alten. Oder tippen Sie die Liste: die Männer mit Namen oder Nummer, erste Wahl zuerst, durch Kommas getrennt.</translation>
    </message>
    <message>
        <source>Type a rank into a cell, a name into the first column, or a preference list into the last (names or numbers, first choice first, separated by commas). A rank the row already gives someone is swapped with the cell&apos;s old rank, so that every row keeps each rank once.</source>
        <translation>Tippen Sie einen Rang in eine Zelle, einen Namen in die erste Spalte oder eine Präferenzliste in die letzte (Namen oder Nummern, erste Wahl zuerst, durch Kommas getrennt). Ein Rang, den die Zeile schon jemandem gibt, wird mit dem alten Rang der Zelle getauscht, sodass jede Zeile jeden Rang genau einmal enthält.</translation>
    </message>
    <message>
        <source>A new instance of %1 man and %1 woman.</source>
        <translation>Eine neue Instanz mit %1 Mann und %1 Frau.</translation>
    </message>
</context>
<context>
    <name>stablematch::LatticePage</name>
    <message>
        <source>men %1, women %2, egalitarian %3, sex-equality %4, regret %5</source>
        <translation>Männer %1, Frauen %2, egalitär %3, Geschlechtergleichheit %4, Bedauern %5</translation>
    </message>
    <message>
        <source>ρ%1: %2; men +%3, women %4</source>
        <translation>ρ%1: %2; Männer +%3, Frauen %4</translation>
    </message>
    <message>
        <source>The chosen stable matching</source>
        <translation>Das gewählte stabile Matching</translation>
    </message>
    <message>
        <source>Rotations</source>
        <translation>Rotationen</translation>
    </message>
    <message>
        <source>The instance&apos;s rotations; the one selected is highlighted in the diagram</source>
        <translation>Die Rotationen der Instanz; die gewählte ist im Diagramm hervorgehoben</translation>
    </message>
    <message>
        <source>Each rotation moves its men one step down their lists, each to the next man&apos;s woman. Select one to highlight where it is eliminated.</source>
        <translation>Jede Rotation rückt ihre Männer auf ihren Listen eine Stufe nach unten, jeden zur Frau des nächsten Mannes. Wählen Sie eine, um hervorzuheben, wo sie eliminiert wird.</translation>
    </message>
    <message>
        <source>GS: Gale–Shapley&apos;s (men-optimal) · E: egalitarian · R: minimum regret · S: sex-equal · SW: the swap method&apos;s final matching · N: the stable matching nearest to it</source>
        <translation>GS: das von Gale–Shapley (männeroptimal) · E: egalitär · R: minimales Bedauern · S: geschlechtergerecht · SW: das Endmatching des Tauschverfahrens · N: das ihm nächste stabile Matching</translation>
    </message>
    <message>
        <source>%1&lt;br&gt;Its men are outlined, each with the woman he holds before it.</source>
        <translation>%1&lt;br&gt;Ihre Männer sind umrandet, jeder mit der Frau, die er vor ihr hat.</translation>
    </message>
    <message>
        <source>It is the swap method&apos;s final matching.</source>
        <translation>Es ist das Endmatching des Tauschverfahrens.</translation>
    </message>
    <message>
        <source>The swap method&apos;s final matching, stable too, gives %1 of the men another partner (outlined).</source>
        <translation>Das Endmatching des Tauschverfahrens, ebenfalls stabil, gibt %1 der Männer eine andere Partnerin (umrandet).</translation>
    </message>
    <message>
        <source>%1 stable matching</source>
        <translation>%1 stabiles Matching</translation>
    </message>
    <message>
        <source>m%1</source>
        <translation>m%1</translation>
    </message>
    <message>
        <source>w%1</source>
        <translation>f%1</translation>
    </message>
    <message>
        <source>%1: %2 → %3</source>
        <translation>%1: %2 → %3</translation>
    </message>
    <message>
        <source>Stable matching %1</source>
        <translation>Stabiles Matching %1</translation>
    </message>
    <message>
        <source>1 rotation eliminated</source>
        <translation>1 Rotation eliminiert</translation>
    </message>
    <message>
        <source>%1 rotations eliminated</source>
        <translation>%1 Rotationen eliminiert</translation>
    </message>
    <message>
        <source>%1; %2.</source>
        <translation>%1; %2.</translation>
    </message>
    <message>
        <source>%1. %2; %3.</source>
        <translation>%1. %2; %3.</translation>
    </message>
    <message>
        <source></source>
        <translation></translation>
    </message>
    <message>
        <source>%1 stable matchings</source>
        <translation>%1 stabile Matchings</translation>
    </message>
    <message>
        <source>More than %1 stable matchings</source>
        <translation>Mehr als %1 stabile Matchings</translation>
    </message>
    <message>
        <source>By keyboard: Tab to the diagram, Up and Down follow an edge, Left and Right move along a row, Enter shows the node.</source>
        <translation>Mit der Tastatur: Tab führt zum Diagramm, Auf und Ab folgen einer Kante, Links und Rechts gehen entlang einer Reihe, Enter zeigt den Knoten.</translation>
    </message>
    <message>
        <source>The chosen rotation&apos;s men, each with the woman he holds before it</source>
        <translation>Die Männer der gewählten Rotation, jeder mit der Frau, die er vor ihr hat</translation>
    </message>
    <message>
        <source>%1 and %2 rotations: too many to draw. The rotations are listed below the grid.</source>
        <translation>%1 und %2 Rotationen: zu viele zum Zeichnen. Die Rotationen stehen unter dem Gitter.</translation>
    </message>
    <message>
        <source>Rotation %1</source>
        <translation>Rotation %1</translation>
    </message>
    <message>
        <source>%1; men +%2, women %3.</source>
        <translation>%1; Männer +%2, Frauen %3.</translation>
    </message>
    <message>
        <source>%1: too many to draw as a lattice, so the %2 rotations are drawn instead, each below the rotations that must be eliminated before it. Every set of rotations that holds each one&apos;s predecessors gives one stable matching. Click a rotation to see its pairs.</source>
        <translation>%1: zu viele, um sie als Verband zu zeichnen, daher werden stattdessen die %2 Rotationen gezeichnet, jede unter den Rotationen, die vor ihr eliminiert werden müssen. Jede Menge von Rotationen, die mit jeder Rotation auch deren Vorgänger enthält, ergibt ein stabiles Matching. Klicken Sie eine Rotation an, um ihre Paare zu sehen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Stable matching %1&lt;/b&gt; (%2)&lt;br&gt;%3</source>
        <translation>&lt;b&gt;Stabiles Matching %1&lt;/b&gt; (%2)&lt;br&gt;%3</translation>
    </message>
    <message>
        <source>&lt;b&gt;Stable matching %1&lt;/b&gt; (%2): %3&lt;br&gt;%4</source>
        <translation>&lt;b&gt;Stabiles Matching %1&lt;/b&gt; (%2): %3&lt;br&gt;%4</translation>
    </message>
    <message>
        <source>%1 rotation</source>
        <translation>%1 Rotation</translation>
    </message>
    <message>
        <source>%1 rotations</source>
        <translation>%1 Rotationen</translation>
    </message>
    <message>
        <source>blocking pair of the swap method&apos;s final matching</source>
        <translation>blockierendes Paar des Endmatchings des Tauschverfahrens</translation>
    </message>
    <message>
        <source>another partner than in the swap method&apos;s</source>
        <translation>andere Partnerin als im Tauschverfahren</translation>
    </message>
    <message>
        <source>the rotation&apos;s pairs, before it is eliminated</source>
        <translation>die Paare der Rotation, bevor sie eliminiert wird</translation>
    </message>
    <message>
        <source>the rotation&apos;s men</source>
        <translation>die Männer der Rotation</translation>
    </message>
    <message>
        <source>%1 and %2. The men-optimal matching (Gale–Shapley&apos;s) is on top, the women-optimal at the bottom; each edge eliminates one rotation, moving its men down their lists and its women up. Hover over a node for its costs, click it to see its matching.</source>
        <translation>%1 und %2. Das männeroptimale Matching (das von Gale–Shapley) steht oben, das frauenoptimale unten; jede Kante eliminiert eine Rotation, die ihre Männer auf ihren Listen nach unten und ihre Frauen nach oben bewegt. Fahren Sie mit der Maus über einen Knoten für seine Kosten, klicken Sie ihn an, um sein Matching zu sehen.</translation>
    </message>
    <message>
        <source>The swap method&apos;s final matching gives %1 of the men another partner (outlined); its %2 framed red.</source>
        <translation>Das Endmatching des Tauschverfahrens gibt %1 der Männer eine andere Partnerin (umrandet); %2 rot gerahmt.</translation>
    </message>
    <message>
        <source>%1 blocking pair is</source>
        <translation>sein %1 blockierendes Paar ist</translation>
    </message>
    <message>
        <source>%1 blocking pairs are</source>
        <translation>seine %1 blockierenden Paare sind</translation>
    </message>
    <message>
        <source>%1, the men-optimal on top. %2</source>
        <translation>%1, das männeroptimale oben. %2</translation>
    </message>
    <message>
        <source>The rotation poset: %1, each below the ones it must follow. %2</source>
        <translation>Die Rotations-Halbordnung: %1, jede unter denen, denen sie folgen muss. %2</translation>
    </message>
</context>
<context>
    <name>stablematch::LatticeView</name>
    <message>
        <source>Lattice of stable matchings</source>
        <translation>Verband der stabilen Matchings</translation>
    </message>
    <message>
        <source>The stable matchings as a diagram, the men-optimal at the top; click a node to show its matching</source>
        <translation>Die stabilen Matchings als Diagramm, das männeroptimale oben; ein Klick auf einen Knoten zeigt sein Matching</translation>
    </message>
    <message>
        <source>After each run, the stable matchings of its instance are drawn here.</source>
        <translation>Nach jedem Lauf werden hier die stabilen Matchings seiner Instanz gezeichnet.</translation>
    </message>
</context>
<context>
    <name>stablematch::MatchingGrid</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Matching grid</source>
        <translation>Matching-Gitter</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Fit the view</source>
        <translation>In die Ansicht einpassen</translation>
    </message>
    <message>
        <source>Save the grid as a picture…</source>
        <translation>Gitter als Bild speichern…</translation>
    </message>
    <message>
        <source>Empty until a run: then the matching, men in rows and women in columns.</source>
        <translation>Leer bis zu einem Lauf: dann das Matching, Männer in Zeilen und Frauen in Spalten.</translation>
    </message>
    <message>
        <source>%1 men in rows, %1 women in columns.</source>
        <translation>%1 Männer in Zeilen, %1 Frauen in Spalten.</translation>
    </message>
    <message>
        <source>man %1 with woman %2</source>
        <translation>Mann %1 mit Frau %2</translation>
    </message>
    <message>
        <source>Matched: %1.</source>
        <translation>Zugeordnet: %1.</translation>
    </message>
    <message>
        <source>Stable, no blocking pair.</source>
        <translation>Stabil, kein blockierendes Paar.</translation>
    </message>
    <message>
        <source>Man %1 and woman %2
He ranks her %3; she ranks him %4.</source>
        <translation>Mann %1 und Frau %2
Er gibt ihr Rang %3; sie gibt ihm Rang %4.</translation>
    </message>
    <message>
        <source>
Matched to each other.</source>
        <translation>
Einander zugeordnet.</translation>
    </message>
    <message>
        <source>
A blocking pair: each prefers the other to their partner.</source>
        <translation>
Ein blockierendes Paar: Beide ziehen einander ihrem Partner vor.</translation>
    </message>
    <message>
        <source>matched</source>
        <translation>zugeordnet</translation>
    </message>
    <message>
        <source>blocking pair</source>
        <translation>blockierendes Paar</translation>
    </message>
    <message>
        <source>his rank (upper left)</source>
        <translation>sein Rang (oben links)</translation>
    </message>
    <message>
        <source>he prefers her to his partner</source>
        <translation>er zieht sie seiner Partnerin vor</translation>
    </message>
    <message>
        <source>she prefers him to her partner</source>
        <translation>sie zieht ihn ihrem Partner vor</translation>
    </message>
    <message>
        <source>Press RUN: the matching is drawn here, men in rows and women in columns.</source>
        <translation>Drücken Sie RUN: Das Matching wird hier gezeichnet, Männer in Zeilen und Frauen in Spalten.</translation>
    </message>
    <message>
        <source>Save the Grid</source>
        <translation>Gitter speichern</translation>
    </message>
    <message>
        <source>her rank (lower right)</source>
        <translation>ihr Rang (unten rechts)</translation>
    </message>
    <message>
        <source>darker: preferred</source>
        <translation>dunkler: bevorzugt</translation>
    </message>
    <message>
        <source>his rank</source>
        <translation>sein Rang</translation>
    </message>
    <message>
        <source>her rank</source>
        <translation>ihr Rang</translation>
    </message>
    <message>
        <source>Woman %1</source>
        <translation>Frau %1</translation>
    </message>
    <message>
        <source>Man %1</source>
        <translation>Mann %1</translation>
    </message>
    <message>
        <source>Marked: %1.</source>
        <translation>Markiert: %1.</translation>
    </message>
    <message>
        <source>1 man in a row, 1 woman in a column.</source>
        <translation>1 Mann in einer Zeile, 1 Frau in einer Spalte.</translation>
    </message>
    <message>
        <source>%1 blocking pair.</source>
        <translation>%1 blockierendes Paar.</translation>
    </message>
    <message>
        <source>%1 blocking pairs.</source>
        <translation>%1 blockierende Paare.</translation>
    </message>
</context>
<context>
    <name>stablematch::MatchingPanel</name>
    <message>
        <source>stable, no blocking pair</source>
        <translation>stabil, kein blockierendes Paar</translation>
    </message>
    <message>
        <source>1 blocking pair</source>
        <translation>1 blockierendes Paar</translation>
    </message>
    <message>
        <source>%1 blocking pairs</source>
        <translation>%1 blockierende Paare</translation>
    </message>
    <message>
        <source>Shade by both ranks</source>
        <translation>Nach beiden Rängen schattieren</translation>
    </message>
    <message>
        <source>Shade by his rank</source>
        <translation>Nach seinem Rang schattieren</translation>
    </message>
    <message>
        <source>Shade by her rank</source>
        <translation>Nach ihrem Rang schattieren</translation>
    </message>
    <message>
        <source>Shade by who prefers whom</source>
        <translation>Danach schattieren, wer wen vorzieht</translation>
    </message>
    <message>
        <source>Shading</source>
        <translation>Schattierung</translation>
    </message>
    <message>
        <source>How the cells of the grid are shaded: by both ranks, the man&apos;s, the woman&apos;s, or by who prefers whom to their partner</source>
        <translation>Wie die Zellen des Gitters schattiert werden: nach beiden Rängen, nach dem des Mannes, dem der Frau oder danach, wer wen seinem Partner vorzieht</translation>
    </message>
    <message>
        <source>Which matching the grid shows and how many pairs block it</source>
        <translation>Welches Matching das Gitter zeigt und wie viele Paare es blockieren</translation>
    </message>
    <message>
        <source>Why the matching shown came about, or what the run is doing</source>
        <translation>Wie das gezeigte Matching zustande kam oder was der Lauf gerade tut</translation>
    </message>
    <message>
        <source>Matching grid</source>
        <translation>Matching-Gitter</translation>
    </message>
    <message>
        <source>Men in rows, women in columns: the matched pairs, the blocking pairs and the pair just swapped. Right and Page Down replay forward, Left and Page Up back, Home and End go to the ends.</source>
        <translation>Männer in Zeilen, Frauen in Spalten: die zugeordneten Paare, die blockierenden Paare und das gerade getauschte Paar. Rechts und Bild ab spielen vorwärts, Links und Bild auf zurück, Pos1 und Ende springen an die Enden.</translation>
    </message>
    <message>
        <source>Blocking pairs chart</source>
        <translation>Diagramm der blockierenden Paare</translation>
    </message>
    <message>
        <source>The number of blocking pairs after each swap, with the start of the cycle when the swaps repeat</source>
        <translation>Die Zahl der blockierenden Paare nach jedem Tausch, mit dem Beginn des Zyklus, wenn sich die Tausche wiederholen</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>The matching of the last run to show: the greedy one, one per swap, then Gale–Shapley&apos;s</source>
        <translation>Das zu zeigende Matching des letzten Laufs: das Greedy-Matching, eines je Tausch, dann das von Gale–Shapley</translation>
    </message>
    <message>
        <source>Replays the matchings of the last run: the greedy one, one per swap, then Gale–Shapley&apos;s. Right and Page Down go forward, Left and Page Up back, Home and End to the ends.</source>
        <translation>Gibt die Matchings des letzten Laufs wieder: das Greedy-Matching, eines je Tausch, dann das von Gale–Shapley. Rechts und Bild ab gehen vorwärts, Links und Bild auf zurück, Pos1 und Ende an die Enden.</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Abspielen</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Steps through the replay on its own, at the speed beside it; press again to pause</source>
        <translation>Geht die Wiedergabe von selbst durch, im Tempo daneben; erneut drücken zum Anhalten</translation>
    </message>
    <message>
        <source>Step through the replay on its own</source>
        <translation>Die Wiedergabe von selbst durchgehen</translation>
    </message>
    <message>
        <source>%1 per second</source>
        <translation>%1 pro Sekunde</translation>
    </message>
    <message>
        <source>Play speed</source>
        <translation>Abspieltempo</translation>
    </message>
    <message>
        <source>Matchings shown per second while playing</source>
        <translation>Gezeigte Matchings pro Sekunde beim Abspielen</translation>
    </message>
    <message>
        <source>Swap %1, running: %2</source>
        <translation>Tausch %1, läuft: %2</translation>
    </message>
    <message>
        <source>The greedy matching, before any swap: %1</source>
        <translation>Das Greedy-Matching, vor jedem Tausch: %1</translation>
    </message>
    <message>
        <source>Gale–Shapley&apos;s matching: %1</source>
        <translation>Das Matching von Gale–Shapley: %1</translation>
    </message>
    <message>
        <source>After swap %1 of %2: men %3 and %4 exchanged partners (now with women %5 and %6)</source>
        <translation>Nach Tausch %1 von %2: Die Männer %3 und %4 tauschten ihre Partnerinnen (jetzt mit den Frauen %5 und %6)</translation>
    </message>
    <message>
        <source>in the cycle</source>
        <translation>im Zyklus</translation>
    </message>
    <message>
        <source>Stop &amp;playing</source>
        <translation>&amp;Anhalten</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Gitter</translation>
    </message>
    <message>
        <source>Pairs</source>
        <translation>Paare</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>How the matching is shown: as the grid of men and women, or as pairs, two columns of people with a line per pair</source>
        <translation>Wie das Matching gezeigt wird: als Gitter der Männer und Frauen oder als Paare, zwei Spalten von Personen mit einer Linie je Paar</translation>
    </message>
    <message>
        <source>Show the matching as the grid, or as pairs: two columns of people with a line per pair (up to %1 people a side)</source>
        <translation>Das Matching als Gitter zeigen oder als Paare: zwei Spalten von Personen mit einer Linie je Paar (bis zu %1 Personen je Seite)</translation>
    </message>
    <message>
        <source>the two men of the swap shown</source>
        <translation>die beiden Männer des gezeigten Tauschs</translation>
    </message>
    <message>
        <source>a random instance, n = %1, max swaps %2</source>
        <translation>eine Zufallsinstanz, n = %1, maximal %2 Tausche</translation>
    </message>
    <message>
        <source>%1, n = %2, max swaps %3</source>
        <translation>%1, n = %2, maximal %3 Tausche</translation>
    </message>
</context>
<context>
    <name>stablematch::PairsView</name>
    <message>
        <source>Pairs view</source>
        <translation>Paaransicht</translation>
    </message>
    <message>
        <source>Save the pairs as a picture…</source>
        <translation>Paare als Bild speichern…</translation>
    </message>
    <message>
        <source>Empty until a run: then the matching as two columns of people, men on the left and women on the right, with a line per pair.</source>
        <translation>Leer bis zu einem Lauf: dann das Matching als zwei Spalten von Personen, Männer links und Frauen rechts, mit einer Linie je Paar.</translation>
    </message>
    <message>
        <source>With %1 people a side the pairs are not drawn: their lines would cross too often to be followed. The grid shows this matching.</source>
        <translation>Bei %1 Personen je Seite werden die Paare nicht gezeichnet: Ihre Linien würden sich zu oft kreuzen, um ihnen folgen zu können. Das Gitter zeigt dieses Matching.</translation>
    </message>
    <message>
        <source>%1 men on the left, %1 women on the right; no matching shown yet.</source>
        <translation>%1 Männer links, %1 Frauen rechts; noch kein Matching gezeigt.</translation>
    </message>
    <message>
        <source>man %1 with woman %2</source>
        <translation>Mann %1 mit Frau %2</translation>
    </message>
    <message>
        <source>Pairs: %1.</source>
        <translation>Paare: %1.</translation>
    </message>
    <message>
        <source>Stable, no blocking pair.</source>
        <translation>Stabil, kein blockierendes Paar.</translation>
    </message>
    <message>
        <source>Blocking pairs, drawn dashed: %1.</source>
        <translation>Blockierende Paare, gestrichelt gezeichnet: %1.</translation>
    </message>
    <message>
        <source>The last swap made the pairs of men %1 and %2, drawn thick with a diamond at each end.</source>
        <translation>Der letzte Tausch bildete die Paare der Männer %1 und %2, dick gezeichnet mit einer Raute an jedem Ende.</translation>
    </message>
    <message>
        <source>Women</source>
        <translation>Frauen</translation>
    </message>
    <message>
        <source>Press RUN: the matching is drawn here as two columns of people, a line for each pair.</source>
        <translation>Drücken Sie RUN: Das Matching wird hier als zwei Spalten von Personen gezeichnet, eine Linie für jedes Paar.</translation>
    </message>
    <message>
        <source>With %1 people a side the pairs view would be %1 lines crossing one another, too many to follow; it draws up to %2 a side. Choose the grid to see this matching.</source>
        <translation>Bei %1 Personen je Seite wären es %1 Linien, die einander kreuzen, zu viele, um ihnen zu folgen; die Paaransicht zeichnet bis zu %2 je Seite. Wählen Sie das Gitter, um dieses Matching zu sehen.</translation>
    </message>
    <message>
        <source>Men</source>
        <translation>Männer</translation>
    </message>
    <message>
        <source>Solid: matched · dashed: blocking pair · thick with ◆ at the ends: the last swap&apos;s pairs</source>
        <translation>Durchgezogen: zugeordnet · gestrichelt: blockierendes Paar · dick mit ◆ an den Enden: die Paare des letzten Tauschs</translation>
    </message>
    <message>
        <source>Save the Pairs</source>
        <translation>Paare speichern</translation>
    </message>
    <message>
        <source>%1 man on the left, %1 woman on the right; no matching shown yet.</source>
        <translation>%1 Mann links, %1 Frau rechts; noch kein Matching gezeigt.</translation>
    </message>
</context>
<context>
    <name>stablematch::ProposalListsView</name>
    <message>
        <source>Preference lists</source>
        <translation>Präferenzlisten</translation>
    </message>
    <message>
        <source>Empty until a run: then each person&apos;s preference list, first choice first.</source>
        <translation>Leer bis zu einem Lauf: dann die Präferenzliste jeder Person, erste Wahl zuerst.</translation>
    </message>
    <message>
        <source>The preference lists of %1 proposers and %1 receivers; the grid view suits an instance this large.</source>
        <translation>Die Präferenzlisten von %1 werbenden und %1 umworbenen Personen; für eine so große Instanz eignet sich das Raster.</translation>
    </message>
    <message>
        <source>%1 (engaged)</source>
        <translation>%1 (verlobt)</translation>
    </message>
    <message>
        <source>%1 (struck through)</source>
        <translation>%1 (durchgestrichen)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The women&apos;s lists</source>
        <translation>Die Listen der Frauen</translation>
    </message>
    <message>
        <source>The men&apos;s lists</source>
        <translation>Die Listen der Männer</translation>
    </message>
    <message>
        <source>The women propose</source>
        <translation>Die Frauen werben</translation>
    </message>
    <message>
        <source>The men propose</source>
        <translation>Die Männer werben</translation>
    </message>
    <message>
        <source>Press RUN: each person&apos;s preference list is written here.</source>
        <translation>RUN drücken: Hier steht dann die Präferenzliste jeder Person.</translation>
    </message>
</context>
<context>
    <name>stablematch::RankTableModel</name>
    <message>
        <source>man %1</source>
        <translation>Mann %1</translation>
    </message>
    <message>
        <source>woman %1</source>
        <translation>Frau %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The name of %1; empty for none. Double-click or F2 to change it.</source>
        <translation>Der Name von %1; leer für keinen. Doppelklick oder F2 ändert ihn.</translation>
    </message>
    <message>
        <source>%1 ranks %2 %3 of %4.</source>
        <translation>%1 gibt %2 Rang %3 von %4.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Each person&apos;s name, empty for none</source>
        <translation>Der Name jeder Person, leer für keinen</translation>
    </message>
    <message>
        <source>Refused: &apos;%1&apos; is not a rank. A rank is a whole number from 1 to %2; the ranks of %3 are unchanged.</source>
        <translation>Abgelehnt: „%1“ ist kein Rang. Ein Rang ist eine ganze Zahl von 1 bis %2; die Ränge von %3 bleiben unverändert.</translation>
    </message>
    <message>
        <source>Refused: %1 is not a rank from 1 to %2; the ranks of %3 are unchanged.</source>
        <translation>Abgelehnt: %1 ist kein Rang von 1 bis %2; die Ränge von %3 bleiben unverändert.</translation>
    </message>
    <message>
        <source>Changed: %1 gives %2 rank %3.</source>
        <translation>Geändert: %1 gibt %2 Rang %3.</translation>
    </message>
    <message>
        <source>Swapped: %1 gives %2 rank %3; %4, who had that rank, takes rank %5, so that each rank is given once.</source>
        <translation>Getauscht: %1 gibt %2 Rang %3; %4 hatte diesen Rang und bekommt Rang %5, sodass jeder Rang genau einmal vergeben ist.</translation>
    </message>
    <message>
        <source>Refused: a name is one line of text, without tabs or line breaks.</source>
        <translation>Abgelehnt: Ein Name ist eine Textzeile, ohne Tabulatoren oder Zeilenumbrüche.</translation>
    </message>
    <message>
        <source>Refused: &apos;%1&apos; is a number, which would read as a person&apos;s number; give a name with a letter in it.</source>
        <translation>Abgelehnt: „%1“ ist eine Zahl und würde als Nummer einer Person gelesen; geben Sie einen Namen mit einem Buchstaben.</translation>
    </message>
    <message>
        <source>Refused: %1 already has that name; each person needs a name of their own.</source>
        <translation>Abgelehnt: %1 hat diesen Namen schon; jede Person braucht einen eigenen Namen.</translation>
    </message>
    <message>
        <source>Named: %1 has no name now.</source>
        <translation>Benannt: %1 hat jetzt keinen Namen.</translation>
    </message>
    <message>
        <source>Named: %1 is called %2 now.</source>
        <translation>Benannt: %1 heißt jetzt %2.</translation>
    </message>
    <message>
        <source>The preference list of %1, first choice first: %2. Double-click or F2 to type another order, names or numbers separated by commas.</source>
        <translation>Die Präferenzliste von %1, erste Wahl zuerst: %2. Doppelklick oder F2, um eine andere Reihenfolge zu tippen, Namen oder Nummern durch Kommas getrennt.</translation>
    </message>
    <message>
        <source>Preference list</source>
        <translation>Präferenzliste</translation>
    </message>
    <message>
        <source>Each person&apos;s list, first choice first: names or numbers separated by commas</source>
        <translation>Die Liste jeder Person, erste Wahl zuerst: Namen oder Nummern durch Kommas getrennt</translation>
    </message>
    <message>
        <source>Refused: &apos;%1&apos; is neither the name of a woman nor a number from 1 to %2; the ranks of %3 are unchanged.</source>
        <translation>Abgelehnt: „%1“ ist weder der Name einer Frau noch eine Nummer von 1 bis %2; die Ränge von %3 bleiben unverändert.</translation>
    </message>
    <message>
        <source>Refused: &apos;%1&apos; is neither the name of a man nor a number from 1 to %2; the ranks of %3 are unchanged.</source>
        <translation>Abgelehnt: „%1“ ist weder der Name eines Mannes noch eine Nummer von 1 bis %2; die Ränge von %3 bleiben unverändert.</translation>
    </message>
    <message>
        <source>Refused: %1 is in the list twice; each person goes in it once. The ranks of %2 are unchanged.</source>
        <translation>Abgelehnt: %1 steht zweimal in der Liste; jede Person steht genau einmal darin. Die Ränge von %2 bleiben unverändert.</translation>
    </message>
    <message>
        <source>Refused: the list leaves out %1; each of the %2 people goes in it once. The ranks of %3 are unchanged.</source>
        <translation>Abgelehnt: Der Liste fehlt %1; jede der %2 Personen steht genau einmal darin. Die Ränge von %3 bleiben unverändert.</translation>
    </message>
    <message>
        <source>Refused: the list leaves out %1 and %2 more; each of the %3 people goes in it once. The ranks of %4 are unchanged.</source>
        <translation>Abgelehnt: Der Liste fehlen %1 und %2 weitere; jede der %3 Personen steht genau einmal darin. Die Ränge von %4 bleiben unverändert.</translation>
    </message>
    <message>
        <source>Changed: the preference list of %1 is now %2.</source>
        <translation>Geändert: Die Präferenzliste von %1 lautet jetzt %2.</translation>
    </message>
</context>
<context>
    <name>stablematch::TranscriptView</name>
    <message>
        <source>Save Results</source>
        <translation>Ergebnisse speichern</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Textdateien (*.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alles auswählen</translation>
    </message>
    <message>
        <source>&amp;Save Results As...</source>
        <translation>Ergebnisse &amp;speichern unter…</translation>
    </message>
</context>
</TS>
