#include <cstring>

#include "module/view_codecs.h"
#include "objects/editor_reset.h"
#include "objects/objects_host.h"
#include "objects/set_edits.h"

namespace {

using SetEdits = ObjectsHostTest;

TEST_F(SetEdits, InsertingAnElementWhoseObjectIsNotLoaded) {
    ObjectSet* set = addSet("S", {});
    ASSERT_EQ(insertElement(hb, set, "  abc "), SET_EDIT_DONE);
    SetElement* e = set->elements;
    ASSERT_NE(e, nullptr);
    EXPECT_STREQ(e->name, "ABC");
    EXPECT_STREQ(e->path, "C:\\TQ\\OBJ\\ABC.TQO");
    EXPECT_EQ(e->object, nullptr);
    EXPECT_EQ(set->modified, 1);
    EXPECT_EQ(insertElement(hb, set, "ABC"), SET_EDIT_EXISTS);
    EXPECT_EQ(insertElement(hb, set, "A.B"), SET_EDIT_BAD_NAME);
    EXPECT_EQ(set->elementCount, 1);
}

TEST_F(SetEdits, InsertingALoadedObjectLinksItWithItsStoredPath) {
    ObjectRecord* o = addObject("XYZ", 8, {});
    std::strcpy(o->path, "D:\\ELSEWHERE\\XYZ.TQO");  // not found on the data drive: kept whole
    ObjectSet* set = addSet("S", {});
    ASSERT_EQ(insertElement(hb, set, "xyz"), SET_EDIT_DONE);
    EXPECT_EQ(set->elements->object, o);
    EXPECT_STREQ(set->elements->path, "D:\\ELSEWHERE\\XYZ.TQO");
}

TEST_F(SetEdits, QuickSetAddsMissingObjectsInNameOrder) {
    ObjectSet* set = addSet("S", {"B", "D"});
    for (const char* name : {"C", "A", "E", "D"}) addObject(name, 8, {});
    int added = 0;
    ASSERT_EQ(quickSet(hb, set, &added), SET_EDIT_DONE);
    EXPECT_EQ(added, 3);
    EXPECT_EQ(elementNames(set), "A B C D E");
    EXPECT_EQ(set->elementCount, 5);
    EXPECT_EQ(s->find_set_element(set, "E")->object, s->find_object("E"));
    EXPECT_EQ(set->modified, 1);
}

TEST_F(SetEdits, QuickSetOnACompleteSetAddsNothing) {
    addObject("A", 8, {});
    addObject("B", 8, {});
    ObjectSet* set = addSet("S", {"B", "A"});
    int added = -1;
    EXPECT_EQ(quickSet(hb, set, &added), SET_EDIT_NOTHING);
    EXPECT_EQ(added, 0);
    EXPECT_EQ(elementNames(set), "B A");
    EXPECT_EQ(set->modified, 0);
}

TEST_F(SetEdits, RenamingToAnExistingElementIsRefused) {
    ObjectSet* set = addSet("S", {"A", "B"});
    SetElement* a = set->elements;
    EXPECT_EQ(renameElement(hb, set, a, "b"), SET_EDIT_EXISTS);
    EXPECT_STREQ(a->name, "A");
    EXPECT_STREQ(a->path, "C:\\TQ\\OBJ\\A.TQO");
    EXPECT_EQ(set->modified, 0);
    ObjectRecord* c = addObject("C", 8, {});
    ASSERT_EQ(renameElement(hb, set, a, " c"), SET_EDIT_DONE);
    EXPECT_STREQ(a->name, "C");
    EXPECT_EQ(a->object, c);
    EXPECT_EQ(set->modified, 1);
    EXPECT_EQ(renameElement(hb, set, a, "NINECHARS"), SET_EDIT_BAD_NAME);
}

TEST_F(SetEdits, TypedPathBecomesTheDirectoryOfTheElement) {
    ObjectSet* set = addSet("S", {"A"});
    SetElement* a = set->elements;
    ASSERT_EQ(setElementPath(hb, set, a, " d:\\data "), SET_EDIT_DONE);
    EXPECT_STREQ(a->path, "D:\\DATA\\A.TQO");
    set->modified = 0;
    EXPECT_EQ(setElementPath(hb, set, a, "D:\\DATA\\A.TQO"), SET_EDIT_NOTHING);
    EXPECT_EQ(set->modified, 0);
    EXPECT_EQ(setElementPath(hb, set, a, "D:\\A234567890\\B234567890\\C234567890\\D234567890\\E234567890\\F"),
              SET_EDIT_PATH_TOO_LONG);
    EXPECT_STREQ(a->path, "D:\\DATA\\A.TQO");
}

TEST_F(SetEdits, DeletingAnElementByName) {
    ObjectSet* set = addSet("S", {"A", "B"});
    EXPECT_EQ(deleteElement(hb, set, "x"), SET_EDIT_NOT_FOUND);
    ASSERT_EQ(deleteElement(hb, set, "a"), SET_EDIT_DONE);
    EXPECT_EQ(elementNames(set), "B");
    EXPECT_EQ(set->modified, 1);
}

TEST_F(SetEdits, StartingSetIsTheCurrentRecordOrTheLastListedSet) {
    ObjectSet* a = addSet("A", {});
    ObjectSet* b = addSet("B", {});
    ObjectSet* single = s->create_set("ONE", 1);
    EXPECT_EQ(startingSet(hb, a), a);
    EXPECT_EQ(startingSet(hb, single), b);
    EXPECT_EQ(startingSet(hb, hb), b);  // not a set at all
    EXPECT_EQ(firstListedSet(hb), a);
}

TEST_F(SetEdits, EditorWindowsOfTheSetStartAgainAtTheirFirstRowAndColumn) {
    ObjectSet* set = addSet("S", {"A", "B"});
    SetElement* b = s->find_set_element(set, "B");
    auto editor = [&](const char* name) {
        WindowRecord* w = s->new_window();
        w->kind = WINDOW_EDITOR;
        std::strcpy(w->name, name);
        w->data = s->alloc_far(sizeof(EditorView), 1);
        EditorView* v = static_cast<EditorView*>(w->data);
        *v = EditorView{7, 8, 9, 10, 11, 12, set, b, b, b};
        s->insert_window(w);
        return v;
    };
    EditorView* mine = editor("<S>");
    EditorView* other = editor("<T>");
    ASSERT_EQ(deleteElement(hb, set, "B"), SET_EDIT_DONE);
    EXPECT_EQ(mine->flags, 7);  // the flags stay
    EXPECT_EQ(mine->topRow | mine->leftColumn | mine->savedDate | mine->cursorColumn | mine->cursorRow, 0);
    EXPECT_EQ(mine->set, set);
    // No link may be left on the deleted element.
    EXPECT_EQ(mine->repaintElement, nullptr);
    EXPECT_EQ(mine->leftElement, nullptr);
    EXPECT_EQ(mine->cursorElement, nullptr);
    EXPECT_EQ(other->topRow, 8);
    EXPECT_EQ(other->cursorRow, 12);
}

}  // namespace
