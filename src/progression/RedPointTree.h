#pragma once
// The tree behind the red dots: models set counts on leaf paths ("Root|MagicCube|0"), and every
// node on the way down carries the sum, so a button bound to "Root|MagicCube" lights up when
// any cube is ready.
#include "progression/RedPointNode.h"

#include <string>

class RedPointTree {
public:
    static RedPointTree& Inst();
    // A fresh tree with the standard paths (tests and a new game).
    static void Reset();

    RedPointNode* InsterNode(const std::string& name);
    RedPointNode* SearchNode(const std::string& name, bool isCreat);
    void DeleteNode(const std::string& name);
    void ChangeRedPointCnt(const std::string& name, int delta);
    void ChangeRedPointCnt(const std::string& name, int delta, RedPointNode* targetNode);
    void SetRedPointCnt(const std::string& name, int state);
    void AddCallBack(const std::string& name, RedPointCallback cb);
    void RemoveCallBack(const std::string& name, const void* owner);
    int GetRedPointCnt(const std::string& name);

    RedPointNode root{"Root"};

private:
    void Init();
};
