#include "host/object_store.h"

#include <strings.h>

#include <cstring>

#include "host/host_state.h"
#include "host/memory_services.h"
#include "module/path_helpers.h"

namespace {

void copyUpperName(char* dst, const char* name) {
    size_t n = 0;
    for (; name[n] && n < RECORD_NAME_SIZE - 1; n++) {
        char c = name[n];
        dst[n] = c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
    }
    dst[n] = 0;
}

bool sameName(const char* a, const char* b) { return strcasecmp(a, b) == 0; }

template <typename T>
T* allocateRecord() {
    return static_cast<T*>(hostAllocate(sizeof(T)));
}

void freeLabels(ObjectRecord* o) {
    for (DateLabel* l = o->labels; l;) {
        DateLabel* next = l->next;
        hostFree(l);
        l = next;
    }
    o->labels = nullptr;
}

void freeElements(ObjectSet* s) {
    for (SetElement* e = s->elements; e;) {
        SetElement* next = e->next;
        hostFree(e);
        e = next;
    }
    s->elements = nullptr;
    s->elementCount = 0;
}

void freeTransactions(Portfolio* p) {
    for (Transaction* t = p->transactions; t;) {
        Transaction* next = t->next;
        hostFree(t);
        t = next;
    }
    p->transactions = nullptr;
    p->transactionCount = 0;
}

}  // namespace

ObjectRecord* hostCreateObject(const char* name) {
    HostBlock* hb = hostBlock();
    if (!name || !isValidRecordName(name)) return nullptr;
    ObjectRecord* o = allocateRecord<ObjectRecord>();
    if (!o) return nullptr;
    copyUpperName(o->name, name);
    o->firstPos = 0;
    o->endPos = 0;
    ObjectRecord** link = &hb->objectList;
    while (*link) link = &(*link)->next;
    *link = o;
    return o;
}

ObjectRecord* hostFindObject(const char* name) {
    if (!name) return nullptr;
    for (ObjectRecord* o = hostBlock()->objectList; o; o = o->next)
        if (sameName(o->name, name)) return o;
    return nullptr;
}

void hostDeleteObject(ObjectRecord* object) {
    HostBlock* hb = hostBlock();
    if (!object) return;
    for (ObjectRecord** link = &hb->objectList; *link; link = &(*link)->next) {
        if (*link == object) {
            *link = object->next;
            break;
        }
    }
    // Elements that showed the object no longer have it in memory.
    for (ObjectSet* s = hb->setList; s; s = s->next)
        for (SetElement* e = s->elements; e; e = e->next)
            if (e->object == object) e->object = nullptr;
    freeLabels(object);
    hostFree(object->prices);
    hostFree(object);
}

int hostAddDateLabel(ObjectRecord* object, PackedDate date, const char* text) {
    if (!object || !text) return 0;
    DateLabel** link = &object->labels;
    while (*link && (*link)->date < date) link = &(*link)->next;
    DateLabel* label = *link && (*link)->date == date ? *link : nullptr;
    if (!label) {
        label = static_cast<DateLabel*>(hostAllocate(sizeof(DateLabel)));
        if (!label) return 0;
        label->date = date;
        label->next = *link;
        *link = label;
    }
    std::memset(label->text, 0, sizeof label->text);
    std::strncpy(label->text, text, LABEL_TEXT_SIZE);
    return 1;
}

void hostDeleteDateLabel(ObjectRecord* object, PackedDate date) {
    if (!object) return;
    for (DateLabel** link = &object->labels; *link; link = &(*link)->next) {
        if ((*link)->date == date) {
            DateLabel* gone = *link;
            *link = gone->next;
            hostFree(gone);
            return;
        }
    }
}

ObjectSet* hostCreateSet(const char* name, int singleObject) {
    HostBlock* hb = hostBlock();
    if (!name || !isValidRecordName(name)) return nullptr;
    ObjectSet* s = allocateRecord<ObjectSet>();
    if (!s) return nullptr;
    copyUpperName(s->name, name);
    s->singleObject = singleObject ? 1 : 0;
    s->rowCount = 0;
    ObjectSet** link = &hb->setList;
    while (*link) link = &(*link)->next;
    *link = s;
    return s;
}

ObjectSet* hostFindSet(const char* name) {
    if (!name) return nullptr;
    for (ObjectSet* s = hostBlock()->setList; s; s = s->next)
        if (sameName(s->name, name)) return s;
    return nullptr;
}

void hostDeleteSet(ObjectSet* set) {
    HostBlock* hb = hostBlock();
    if (!set) return;
    for (ObjectSet** link = &hb->setList; *link; link = &(*link)->next) {
        if (*link == set) {
            *link = set->next;
            break;
        }
    }
    freeElements(set);
    hostFree(set);
}

SetElement* hostAddSetElement(ObjectSet* set, const void*, const char* name) {
    if (!set || !name || !isValidRecordName(name)) return nullptr;
    SetElement* e = allocateRecord<SetElement>();
    if (!e) return nullptr;
    copyUpperName(e->name, name);
    e->object = hostFindObject(name);
    SetElement** link = &set->elements;
    while (*link) link = &(*link)->next;
    *link = e;
    set->elementCount++;
    return e;
}

SetElement* hostFindSetElement(ObjectSet* set, const char* name) {
    if (!set || !name) return nullptr;
    for (SetElement* e = set->elements; e; e = e->next)
        if (sameName(e->name, name)) return e;
    return nullptr;
}

void hostDeleteSetElement(ObjectSet* set, SetElement* element) {
    if (!set || !element) return;
    for (SetElement** link = &set->elements; *link; link = &(*link)->next) {
        if (*link == element) {
            *link = element->next;
            set->elementCount--;
            hostFree(element);
            return;
        }
    }
}

void hostMoveSetElement(ObjectSet* set, SetElement* element, SetElement* before) {
    if (!set || !element || element == before) return;
    SetElement** link = &set->elements;
    while (*link && *link != element) link = &(*link)->next;
    if (!*link) return;
    bool beforeListed = !before;
    for (SetElement* e = set->elements; e && !beforeListed; e = e->next) beforeListed = e == before;
    if (!beforeListed) return;
    *link = element->next;
    link = &set->elements;
    while (*link && *link != before) link = &(*link)->next;
    element->next = *link;
    *link = element;
}

Portfolio* hostCreatePortfolio(void) {
    HostBlock* hb = hostBlock();
    Portfolio* p = allocateRecord<Portfolio>();
    if (!p) return nullptr;
    Portfolio** link = &hb->portfolioList;
    while (*link) link = &(*link)->next;
    *link = p;
    return p;
}

Portfolio* hostFindPortfolio(const char* name) {
    if (!name) return nullptr;
    for (Portfolio* p = hostBlock()->portfolioList; p; p = p->next)
        if (sameName(p->name, name)) return p;
    return nullptr;
}

void hostDeletePortfolio(Portfolio* portfolio) {
    HostBlock* hb = hostBlock();
    if (!portfolio) return;
    for (Portfolio** link = &hb->portfolioList; *link; link = &(*link)->next) {
        if (*link == portfolio) {
            *link = portfolio->next;
            break;
        }
    }
    freeTransactions(portfolio);
    hostFree(portfolio);
}

Transaction* hostCreateTransaction(Portfolio* portfolio, Transaction* before) {
    if (!portfolio) return nullptr;
    Transaction** link = &portfolio->transactions;
    while (*link && *link != before) link = &(*link)->next;
    if (before && !*link) return nullptr;  // not a transaction of this portfolio
    Transaction* t = allocateRecord<Transaction>();
    if (!t) return nullptr;
    t->next = *link;
    *link = t;
    portfolio->transactionCount++;
    return t;
}

void hostDeleteTransaction(Portfolio* portfolio, Transaction* transaction) {
    if (!portfolio || !transaction) return;
    for (Transaction** link = &portfolio->transactions; *link; link = &(*link)->next) {
        if (*link == transaction) {
            *link = transaction->next;
            portfolio->transactionCount--;
            hostFree(transaction);
            return;
        }
    }
}

void hostFreeAllRecords() {
    HostBlock* hb = hostBlock();
    while (hb->setList) hostDeleteSet(hb->setList);
    while (hb->objectList) hostDeleteObject(hb->objectList);
    while (hb->portfolioList) hostDeletePortfolio(hb->portfolioList);
}
