#include "MAIN/diagnostics/TopicTreeChecks.h"

#include "DiagnosticsTestSupport.h"

namespace quillmark {

TEST(TopicTreeChecks, WrongParents)
{
    struct Case {
        const char *name;
        QStringList viewsToc;
        QStringList lines;
    };
    const Case cases[] = {
        {"every entry under its own page", {}, {"Congratulations, no wrong parents found!"}},
        {"entry under a page of another code",
         {"v|1|Image|views:Image|1", "    m|1|stray()|views:Text/stray|1", "v|1|Text|views:Text|1", "    m|1|bold()|views:Text/bold|1"},
         {"parent: Image - child: Text/stray", "Oops! Finished looking, and found wrong parents!"}},
        {"entry under an entry of another code",
         {"v|1|Text|views:Text|1", "    m|1|bold()|views:Text/bold|1", "        m|1|deep()|views:Deep/deep|1"},
         {"parent: Text/bold - child: Deep/deep", "Oops! Finished looking, and found wrong parents!"}},
        {"entry at the top of a file",
         {"m|1|lost()|views:Text/lost|1"},
         {"parent:  - child: Text/lost", "Oops! Finished looking, and found wrong parents!"}},
    };
    for (const Case &c : cases) {
        FixtureDocs docs;
        if (!c.viewsToc.isEmpty())
            docs.writeToc("views", c.viewsToc);
        CapturedConsole output;
        const bool found = TopicTreeChecks::checkParents(docs.topics(), ScanContext(output.console(), knownExamples({})));
        EXPECT_EQ(output.lines(), QStringList("Started looking for wrong parents...") + c.lines) << c.name;
        EXPECT_EQ(found, c.lines.size() > 1) << c.name;
    }
}

TEST(TopicTreeChecks, LeafCountCountsEveryTopicOnce)
{
    FixtureDocs docs;
    CapturedConsole output;
    const TopicList topics = docs.topics();
    TopicTreeChecks::countLeaves(topics, ScanContext(output.console(), knownExamples({})));
    // View > Padding > padding-_, Image > init-_, Text > bold, italic, colorScheme.
    ASSERT_EQ(topics.size(), 9);
    EXPECT_EQ(output.lines(), QStringList("5 topics are leafs, from a total of 9"));
}

} // namespace quillmark
