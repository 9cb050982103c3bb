// Compile-time construction of the phrase state machine from the pattern
// column of gSystemDictEntries. Included by system_dictionary.h only.
#pragma once

namespace tagsmith::dict_machine {

// Reached only when the phrase table contradicts itself; being no constexpr
// function, it turns such a table into a compile error that names the fault.
inline void PhraseTableConflict(const char* /*what*/) {}

struct Token {
  signed char ch = 0;       // lower case letter or other character
  bool whiteSpace = false;  // "_"
  bool exact = false;       // entity letter
  bool skipAfter = false;   // followed by "~"
};

struct Edge {
  Token token;
  bool leading = false;  // white space that opens the phrase
  int child = -1;
  int nextSibling = -1;
};

struct Node {
  int firstEdge = -1;
  int lastEdge = -1;
  int phrase = -1;           // index of the phrase that ends here
  bool endedBySkip = false;  // the edge into this node skips white space
  int state = -1;
};

struct Trie {
  std::array<Node, kBuildCapacity> nodes{};
  int nodeCount = 1;  // node 0 is the start
  std::array<Edge, kBuildCapacity> edges{};
  int edgeCount = 0;
};

constexpr signed char LowerCase(char c) {
  return static_cast<signed char>((c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c);
}

// The tokens of one pattern; a "[v]" group is written bare or, with
// `quotedValue`, between double quotes.
constexpr int Tokenize(const char* pattern, bool quotedValue, std::array<Token, 64>& tokens) {
  int count = 0;
  bool inEntity = false;
  auto add = [&](Token t) {
    if (count == static_cast<int>(tokens.size())) PhraseTableConflict("pattern too long");
    tokens[count++] = t;
  };
  for (const char* p = pattern; *p != 0; ++p) {
    char c = *p;
    if (c == '~') {
      if (count == 0 || tokens[count - 1].whiteSpace) PhraseTableConflict("misplaced ~");
      tokens[count - 1].skipAfter = true;
    } else if (c == '_') {
      add(Token{0, true, false, false});
    } else if (c == '[' || c == ']') {
      if (quotedValue) add(Token{'"', false, false, false});
    } else {
      if (c == '&') inEntity = true;
      if (c == ';') inEntity = false;
      bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
      add(Token{LowerCase(c), false, inEntity && letter, false});
    }
  }
  return count;
}

constexpr bool SameMatch(const Token& a, const Token& b) {
  return a.whiteSpace == b.whiteSpace && a.ch == b.ch && a.exact == b.exact;
}

constexpr void Insert(Trie& trie, const std::array<Token, 64>& tokens, int count, int phrase) {
  int node = 0;
  for (int i = 0; i < count; ++i) {
    const Token& t = tokens[i];
    bool leading = (i == 0 && t.whiteSpace);
    int found = -1;
    for (int e = trie.nodes[node].firstEdge; e >= 0; e = trie.edges[e].nextSibling) {
      if (SameMatch(trie.edges[e].token, t)) found = e;
    }
    if (found >= 0) {
      if (trie.edges[found].token.skipAfter != t.skipAfter)
        PhraseTableConflict("white space after a shared prefix");
      node = trie.edges[found].child;
      continue;
    }
    if (trie.nodeCount == static_cast<int>(kBuildCapacity) ||
        trie.edgeCount == static_cast<int>(kBuildCapacity)) {
      PhraseTableConflict("machine too large");
    }
    int child = trie.nodeCount++;
    int edge = trie.edgeCount++;
    trie.edges[edge] = Edge{t, leading, child, -1};
    if (trie.nodes[node].lastEdge >= 0) {
      trie.edges[trie.nodes[node].lastEdge].nextSibling = edge;
    } else {
      trie.nodes[node].firstEdge = edge;
    }
    trie.nodes[node].lastEdge = edge;
    trie.nodes[child].endedBySkip = t.skipAfter;
    node = child;
  }
  if (count == 0 || trie.nodes[node].phrase >= 0)
    PhraseTableConflict("two phrases end at the same place");
  trie.nodes[node].phrase = phrase;
}

// A phrase that ends where longer ones go on is a fallback point on the event
// that ends it when it also swallows the white space after it; otherwise it is
// an end event after the other events of the next state, which a following
// character that continues no longer phrase selects.
constexpr bool NeedsEndEvent(const Node& node) {
  return node.phrase >= 0 && node.firstEdge >= 0 && !node.endedBySkip;
}

constexpr BuiltMachine BuildMachine() {
  Trie trie;
  std::array<Token, 64> tokens{};
  for (int i = 0; i < static_cast<int>(std::size(gSystemDictEntries)); ++i) {
    const char* pattern = gSystemDictEntries[i].fRecognisedInputPtr;
    bool hasValue = false;
    for (const char* p = pattern; *p != 0; ++p) hasValue = hasValue || *p == '[';
    Insert(trie, tokens, Tokenize(pattern, false, tokens), i);
    if (hasValue) Insert(trie, tokens, Tokenize(pattern, true, tokens), i);
  }

  // States in breadth-first order, so that the start node is state 0.
  BuiltMachine machine;
  std::array<int, kBuildCapacity> queue{};
  int head = 0, tail = 0;
  queue[tail++] = 0;
  int nextEvent = 0;
  while (head < tail) {
    int n = queue[head++];
    Node& node = trie.nodes[n];
    if (node.firstEdge < 0) continue;
    node.state = nextEvent;
    ++machine.stateCount;
    for (int e = node.firstEdge; e >= 0; e = trie.edges[e].nextSibling) {
      ++nextEvent;
      queue[tail++] = trie.edges[e].child;
    }
    if (NeedsEndEvent(node)) ++nextEvent;
  }
  if (nextEvent > static_cast<int>(kBuildCapacity)) PhraseTableConflict("machine too large");

  for (int n = 0; n < trie.nodeCount; ++n) {
    const Node& node = trie.nodes[n];
    if (node.state < 0) continue;
    int at = node.state;
    // Character events first, then white space, then the end event.
    int whiteSpaceEdge = -1;
    for (int e = node.firstEdge; e >= 0; e = trie.edges[e].nextSibling) {
      if (trie.edges[e].token.whiteSpace) whiteSpaceEdge = e;
    }
    if (whiteSpaceEdge >= 0 && NeedsEndEvent(node))
      PhraseTableConflict("white space and end in one state");
    auto emit = [&](int e) {
      const Edge& edge = trie.edges[e];
      const Node& child = trie.nodes[edge.child];
      DictEvent event{0, edge.token.whiteSpace ? kDictMatch_WhiteSpace : edge.token.ch, 0, nullptr,
                      -1};
      if (edge.token.exact) event.fFlags |= kDictEvent_Exact;
      if (edge.token.skipAfter) event.fFlags |= kDictEvent_SkipWhiteSpace;
      if (edge.leading) event.fFlags |= kDictEvent_LeadingWhiteSpace;
      bool selects = false;
      if (child.phrase >= 0 && child.firstEdge < 0) {
        event.fFlags |= kDictEvent_Complete;
        selects = true;
      } else if (child.phrase >= 0 && child.endedBySkip) {
        event.fFlags |= kDictEvent_Fallback;
        selects = true;
      }
      if (selects) {
        event.fPhraseCode = static_cast<unsigned char>(kFirstSystemPhraseCode + child.phrase);
        event.fMacroIdentifierPtr = gSystemDictEntries[child.phrase].fMacroIdentifierPtr;
      }
      if (child.state >= 0) event.fNextState = static_cast<short>(child.state);
      machine.events[at++] = event;
    };
    for (int e = node.firstEdge; e >= 0; e = trie.edges[e].nextSibling) {
      if (!trie.edges[e].token.whiteSpace) emit(e);
    }
    if (whiteSpaceEdge >= 0) emit(whiteSpaceEdge);
    if (NeedsEndEvent(node)) {
      machine.events[at++] =
          DictEvent{kDictEvent_Complete, kDictMatch_End,
                    static_cast<unsigned char>(kFirstSystemPhraseCode + node.phrase),
                    gSystemDictEntries[node.phrase].fMacroIdentifierPtr, -1};
    }
    machine.events[at - 1].fFlags |= kDictEvent_LastInState;
  }
  machine.eventCount = static_cast<std::size_t>(nextEvent);
  return machine;
}

}  // namespace tagsmith::dict_machine
