/*
 * Shows the split tests' debug text in a label on start and after either button: one generates
 * first, the other only reads the text again.
 */
#include "devtools/pages/split_test_demo.h"

#include "backend/split_tests/split_test.h"
#include "engine/content/register.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"

REGISTER(SplitTestDemo)

void SplitTestDemo::OnStart() {
    ShowText();
    generateButton->OnClick.Add(this, [this] {
        SplitTest::Generate();
        ShowText();
    });
    refreshButton->OnClick.Add(this, &SplitTestDemo::ShowText);
}

void SplitTestDemo::ShowText() {
    text->SetText(SplitTest::GetDebugString());
}
