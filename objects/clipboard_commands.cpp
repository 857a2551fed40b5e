// The clipboard of objects: CLIPBOARD_COPY, CLIPBOARD_CUT and CLIPBOARD_PASTE. The text of a
// memo goes through the clipboard as a person's copy, cut and paste would; a list takes the
// clipboard's text as a new item; pictures and images copy and take whole images.
#include "objects/objects.h"

#include <string>

#include "errors/errors.h"
#include "objects/objects_platform.h"
#include "state/form1.h"
#include "state/host_platform.h"

namespace {

// HVIEWER joins the pasting kinds when it can be created.
constexpr TKind_Set Copy_Kinds = Kinds({Kind_Memo, Kind_Picture, Kind_Image});
constexpr TKind_Set Cut_Kinds = Kinds({Kind_Memo});
constexpr TKind_Set Paste_Kinds = Kinds({Kind_Memo, Kind_List, Kind_Picture, Kind_Image});

}  // namespace

void Execute_Clipboard_Copy(TForm1& F)
{
    int32_t N;
    if (!Check_Served(F, F.P[1], Copy_Kinds, N)) return;  // 46, 47, 51, 50
    F.Objects_Platform->Act(N, TObject_Action::Clipboard_Copy);
}

void Execute_Clipboard_Cut(TForm1& F)
{
    int32_t N;
    if (!Check_Served(F, F.P[1], Cut_Kinds, N)) return;  // 46, 47, 51, 50
    F.Objects_Platform->Act(N, TObject_Action::Clipboard_Cut);
}

void Execute_Clipboard_Paste(TForm1& F)
{
    int32_t N;
    if (!Check_Served(F, F.P[1], Paste_Kinds, N)) return;  // 46, 47, 51, 50
    if (Object_Kind(F, N) != Kind_List) {
        F.Objects_Platform->Act(N, TObject_Action::Clipboard_Paste);
        return;
    }
    // A list adds the text as one item, as ITEM_ADD would; an empty clipboard adds nothing.
    const std::string Text = F.Platform->Clipboard_Text();
    if (Text.empty()) return;
    if (!Items_Fit(F, 1, Text.size())) {
        Report_Error(F, 206);  // Size of object overflow: no memory left for it
        return;
    }
    Add_Item(F, N, Text);
}
