/*
 * Keeps counts on paths split at '|' and adds each change to the nodes along the path, which is
 * how a parent button comes to light up. SearchNode finds only paths inserted in their own right;
 * the methods that write a count or add a listener let it create a missing one. passCnt counts the
 * inserted paths running through a node and enCnt those ending there, and deletion relies on both.
 */
#include "progression/RedPointTree.h"

#include "platform/Log.h"
#include "progression/RedPointNames.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

std::vector<std::string> Segments(const std::string& name) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const auto bar = name.find('|', start);
        // "Root|Card" gives "Root" and "Card"; for the last segment bar is npos, so substr runs to
        // the end of the name.
        parts.push_back(name.substr(start, bar - start));
        if (bar == std::string::npos) return parts;
        start = bar + 1;
    }
}

std::unique_ptr<RedPointTree>& Slot() {
    static std::unique_ptr<RedPointTree> tree;
    return tree;
}

} // namespace

RedPointTree& RedPointTree::Inst() {
    if (!Slot()) {
        Slot() = std::make_unique<RedPointTree>();
        Slot()->Init();
    }
    return *Slot();
}

// The next Inst() builds a new tree; listeners and node pointers from the old one are gone.
void RedPointTree::Reset() { Slot().reset(); }

void RedPointTree::Init() {
    for (const char* path : RedPointNames::NodeList) InsterNode(path);
}

RedPointNode* RedPointTree::InsterNode(const std::string& name) {
    if (name.empty()) return nullptr;
    if (SearchNode(name, false)) {
        gc::Log::Info("你已经插入了该节点" + name);
        return nullptr;
    }
    ++root.passCnt;
    RedPointNode* node = &root;
    for (const auto& segment : Segments(name)) {
        // A new segment starts as a null pointer here, hence the check.
        auto& child = node->children[segment];
        if (!child) child = std::make_unique<RedPointNode>(segment);
        node = child.get();
        ++node->passCnt;
    }
    ++node->enCnt;
    return node;
}

RedPointNode* RedPointTree::SearchNode(const std::string& name, bool isCreat) {
    if (name.empty()) return nullptr;
    RedPointNode* node = &root;
    for (const auto& segment : Segments(name)) {
        node = node->Child(segment);
        if (!node) break;
    }
    // An ancestor created only on the way to a deeper path has enCnt 0 and counts as missing.
    if (node && node->enCnt > 0) return node;
    return isCreat ? InsterNode(name) : nullptr;
}

void RedPointTree::DeleteNode(const std::string& name) {
    if (!SearchNode(name, false)) return;
    --root.passCnt;
    RedPointNode* node = &root;
    for (const auto& segment : Segments(name)) {
        RedPointNode* child = node->Child(segment);
        // A count of 1 means no other path uses this child, so the rest of the branch can go with
        // it.
        if (child->passCnt-- == 1) {
            node->children.erase(segment);
            return;
        }
        node = child;
    }
    --node->enCnt;
}

void RedPointTree::ChangeRedPointCnt(const std::string& name, int delta) { ChangeRedPointCnt(name, delta, nullptr); }

void RedPointTree::ChangeRedPointCnt(const std::string& name, int delta, RedPointNode* targetNode) {
    if (!targetNode) targetNode = SearchNode(name, true);
    if (!targetNode) return;
    // A delta of -5 on a count of 2 becomes -2, so ancestors lose only what this node held.
    if (delta < 0 && targetNode->redpoinCnt + delta < 0) delta = -targetNode->redpoinCnt;
    RedPointNode* node = &root;
    for (const auto& segment : Segments(name)) {
        node = node->Child(segment);
        if (!node) return;
        node->redpoinCnt += delta;
        // Listeners run from the top down, before deeper nodes have the new count.
        node->Notify();
    }
}

void RedPointTree::SetRedPointCnt(const std::string& name, int state) {
    RedPointNode* node = SearchNode(name, true);
    // Going from 3 to 1 sends -2; an unchanged count notifies nobody.
    if (node && state != node->redpoinCnt) ChangeRedPointCnt(name, state - node->redpoinCnt, node);
}

void RedPointTree::AddCallBack(const std::string& name, RedPointCallback cb) {
    if (RedPointNode* node = SearchNode(name, true)) node->updateCb.push_back(std::move(cb));
}

void RedPointTree::RemoveCallBack(const std::string& name, const void* owner) {
    if (name.empty()) return;
    if (RedPointNode* node = SearchNode(name, false))
        std::erase_if(node->updateCb, [owner](const RedPointCallback& cb) { return cb.owner == owner; });
}

int RedPointTree::GetRedPointCnt(const std::string& name) {
    RedPointNode* node = SearchNode(name, false);
    return node ? node->redpoinCnt : 0;
}
