/*
 * Gives expression nodes their memory and their teardown: the destructor flattens nested operands
 * into a work list instead of recursing through them, and freed nodes are chained through their
 * own first bytes into a per-thread list that operator new pops from.
 */
#include "db/sql/ast.h"

#include <new>

// Under AddressSanitizer every node goes through the global allocator, so that a node used
// after it was freed is still caught.
#if defined(__SANITIZE_ADDRESS__)
#define KNT_NODE_POOL 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KNT_NODE_POOL 0
#endif
#endif
#ifndef KNT_NODE_POOL
#define KNT_NODE_POOL 1
#endif

namespace db::sql::ast {

namespace {

struct FreeList {
    void* head = nullptr;
    ~FreeList()
    {
        while (head) {
            void* next = *static_cast<void**>(head);
            ::operator delete(head);
            head = next;
        }
    }
};

thread_local FreeList freeExprs;

} // namespace

Expr::~Expr()
{
    if (args.empty()) return;
    std::vector<ExprPtr> pending = std::move(args);
    while (!pending.empty()) {
        ExprPtr e = std::move(pending.back());
        pending.pop_back();
        if (!e) continue;
        // The operands move out before e is destroyed at the end of the turn, so its own
        // destructor finds args empty and returns at once.
        for (ExprPtr& a : e->args) pending.push_back(std::move(a));
        e->args.clear();
    }
}

void* Expr::operator new(std::size_t size)
{
    if (!KNT_NODE_POOL || size != sizeof(Expr) || !freeExprs.head) return ::operator new(size);
    void* p = freeExprs.head;
    freeExprs.head = *static_cast<void**>(p);
    return p;
}

void Expr::operator delete(void* p, std::size_t size) noexcept
{
    // Blocks on the list hold exactly one Expr, so other sizes bypass it.
    if (!KNT_NODE_POOL || size != sizeof(Expr)) {
        ::operator delete(p);
        return;
    }
    *static_cast<void**>(p) = freeExprs.head;
    freeExprs.head = p;
}

} // namespace db::sql::ast
