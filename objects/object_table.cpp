// The object table. The main window is object 0 and always exists.
#include "objects/objects.h"

#include "state/form1.h"

void Reset_Objects(TForm1& F)
{
    F.Objects = TObject_State();
}
