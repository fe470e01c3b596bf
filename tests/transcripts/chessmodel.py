"""A small model of the engine's rules, written independently of its C++ code, for the
generator of the hostile-input cases (make_hostile.py): it reads a position the way the
engine's FEN reader does, lists the legal moves in the engine's generation order with their
algebraic text, counts perft nodes, and renders the board diagram and the "info" report.

It follows the engine's rules also where a position no game reaches needs one: a pawn on
its own first rank steps one square forward, a pawn on its last rank has no move, a king may
be captured, a side without a king is never in check, more than one king of a side all count
for check, and a castling right is used only when the king and that rook stand on their
squares (otherwise the right stays but gives no move). En passant needs an empty target
square on the capture rank with the pawn to be taken behind it.
"""

WHITE, BLACK = 0, 1
PAWN, KING, KNIGHT, BISHOP, ROOK, QUEEN = 1, 2, 3, 5, 6, 7
CASTLE_OO, CASTLE_OOO = 1, 2
LETTER_CODES = {"P": 1, "K": 2, "N": 3, "B": 5, "R": 6, "Q": 7,
                "p": 9, "k": 10, "n": 11, "b": 13, "r": 14, "q": 15}
PIECE_NAMES = {0: "  ", 1: "P ", 2: "K ", 3: "N ", 5: "B ", 6: "R ", 7: "Q ",
               9: "P*", 10: "K*", 11: "N*", 13: "B*", 14: "R*", 15: "Q*"}
PIECE_LETTER = {2: "K", 3: "N", 5: "B", 6: "R", 7: "Q"}
MATERIAL = {PAWN: 70, KNIGHT: 270, BISHOP: 280, ROOK: 470, QUEEN: 900, KING: 0}

KNIGHT_STEPS = [(1, 2), (2, 1), (2, -1), (1, -2), (-1, -2), (-2, -1), (-2, 1), (-1, 2)]
KING_STEPS = [(1, 0), (1, 1), (0, 1), (-1, 1), (-1, 0), (-1, -1), (0, -1), (1, -1)]
ROOK_LINES = [(1, 0), (-1, 0), (0, 1), (0, -1)]
BISHOP_LINES = [(1, 1), (1, -1), (-1, 1), (-1, -1)]


def sq(f, r):
    return 8 * r + f


def onBoard(f, r):
    return 0 <= f < 8 and 0 <= r < 8


def squareName(s):
    return "abcdefgh"[s % 8] + str(s // 8 + 1)


def colourOf(code):
    return BLACK if code & 8 else WHITE


def kindOf(code):
    return code & 7


class Move:
    __slots__ = ("frm", "to", "piece", "captured", "promotion", "ep", "castle")

    def __init__(self, frm, to, piece, captured, promotion=0, ep=False, castle=None):
        self.frm, self.to, self.piece, self.captured = frm, to, piece, captured
        self.promotion, self.ep, self.castle = promotion, ep, castle

    def key(self):
        return (self.frm, self.to, self.piece, self.captured, self.promotion, self.ep, self.castle)

    def coordinates(self):
        text = squareName(self.frm) + squareName(self.to)
        if self.promotion:
            text += "qrbn"["QRBN".index(PIECE_LETTER[kindOf(self.promotion)])]
        return text


class Position:
    def __init__(self, fen):
        """Reads placement, side, castling and en passant as the engine's setupFen does."""
        fields = fen.split()
        placement = fields[0]
        side = fields[1] if len(fields) > 1 else "w"
        castling = fields[2] if len(fields) > 2 else "-"
        ep = fields[3] if len(fields) > 3 else "-"
        self.fifty = int(fields[4]) if len(fields) > 4 else 0
        self.board = [0] * 64
        rank, file, count = 8, 1, 0
        for c in placement:
            if count >= 64:
                break
            if c in "12345678":
                file += int(c)
                count += int(c)
            elif c == "/":
                rank -= 1
                file = 1
            elif c in LETTER_CODES:
                if 1 <= file <= 8 and 1 <= rank <= 8:
                    self.board[sq(file - 1, rank - 1)] = LETTER_CODES[c]
                file += 1
                count += 1
        self.side = BLACK if side.startswith("b") else WHITE
        self.rights = [(CASTLE_OO if "K" in castling else 0) | (CASTLE_OOO if "Q" in castling else 0),
                       (CASTLE_OO if "k" in castling else 0) | (CASTLE_OOO if "q" in castling else 0)]
        self.ep = 0
        if "-" not in ep and len(ep) >= 2 and ep[0] in "abcdefgh" and ep[1] in "12345678":
            self.ep = sq("abcdefgh".index(ep[0]), int(ep[1]) - 1)

    # --- attacks -----------------------------------------------------------------------

    def attacked(self, s, by):
        """Square s is attacked by a piece of side `by`."""
        f, r = s % 8, s // 8
        b = self.board
        pawn = PAWN | (8 if by == BLACK else 0)
        # A black pawn attacks downward, so it stands on the rank above s.
        dr = 1 if by == BLACK else -1
        for df in (-1, 1):
            if onBoard(f + df, r + dr) and b[sq(f + df, r + dr)] == pawn:
                return True
        for df, dr2 in KNIGHT_STEPS:
            if onBoard(f + df, r + dr2) and b[sq(f + df, r + dr2)] == (KNIGHT | (8 if by else 0)):
                return True
        for df, dr2 in KING_STEPS:
            if onBoard(f + df, r + dr2) and b[sq(f + df, r + dr2)] == (KING | (8 if by else 0)):
                return True
        for lines, kinds in ((ROOK_LINES, (ROOK, QUEEN)), (BISHOP_LINES, (BISHOP, QUEEN))):
            for df, dr2 in lines:
                x, y = f + df, r + dr2
                while onBoard(x, y):
                    code = b[sq(x, y)]
                    if code:
                        if colourOf(code) == by and kindOf(code) in kinds:
                            return True
                        break
                    x, y = x + df, y + dr2
        return False

    def kingAttacked(self, side):
        king = KING | (8 if side == BLACK else 0)
        return any(self.board[s] == king and self.attacked(s, 1 - side) for s in range(64))

    # --- moves -------------------------------------------------------------------------

    def generate(self):
        """Pseudo-legal moves in the engine's order."""
        b, side = self.board, self.side
        black = side == BLACK
        colour = 8 if black else 0
        enemy = lambda code: code != 0 and colourOf(code) != side
        moves = []
        pawn = PAWN | colour
        up = -1 if black else 1
        startRank = 6 if black else 1
        promoRank = 0 if black else 7
        epRank = 2 if black else 5
        for s in range(64):
            if b[s] != pawn:
                continue
            f, r = s % 8, s // 8
            targets = set()
            if 0 <= r + up < 8 and b[sq(f, r + up)] == 0:
                targets.add(sq(f, r + up))
                if r == startRank and b[sq(f, r + 2 * up)] == 0:
                    targets.add(sq(f, r + 2 * up))
            if 0 <= r + up < 8:
                for df in (-1, 1):
                    if 0 <= f + df < 8 and enemy(b[sq(f + df, r + up)]):
                        targets.add(sq(f + df, r + up))
            for t in sorted(targets):
                if t // 8 == promoRank:
                    for kind in (QUEEN, ROOK, BISHOP, KNIGHT):
                        moves.append(Move(s, t, pawn, b[t], kind | colour))
                else:
                    moves.append(Move(s, t, pawn, b[t]))
            ep = self.ep
            if ep and ep // 8 == epRank and b[ep] == 0 and b[ep - 8 * up] == (PAWN | (0 if black else 8)):
                if ep // 8 == r + up and abs(ep % 8 - f) == 1:
                    moves.append(Move(s, ep, pawn, PAWN | (0 if black else 8), pawn, ep=True))
        for kind, steps, slide in ((KNIGHT, KNIGHT_STEPS, False), (BISHOP, BISHOP_LINES, True),
                                   (ROOK, ROOK_LINES, True), (QUEEN, ROOK_LINES + BISHOP_LINES, True),
                                   (KING, KING_STEPS, False)):
            code = kind | colour
            for s in range(64):
                if b[s] != code:
                    continue
                f, r = s % 8, s // 8
                targets = []
                for df, dr in steps:
                    x, y = f + df, r + dr
                    while onBoard(x, y):
                        t = b[sq(x, y)]
                        if t == 0 or colourOf(t) != side:
                            targets.append(sq(x, y))
                        if t != 0 or not slide:
                            break
                        x, y = x + df, y + dr
                for t in sorted(targets):
                    moves.append(Move(s, t, code, b[t]))
        home = 56 if black else 0
        king, rook = KING | colour, ROOK | colour
        rights = self.rights[side]
        if rights & CASTLE_OO and b[home + 4] == king and b[home + 7] == rook and not b[home + 5] and \
                not b[home + 6] and not any(self.attacked(home + i, 1 - side) for i in (4, 5, 6)):
            moves.append(Move(home + 4, home + 6, king, 0, king, castle="OO"))
        if rights & CASTLE_OOO and b[home + 4] == king and b[home] == rook and not b[home + 1] and \
                not b[home + 2] and not b[home + 3] and not any(self.attacked(home + i, 1 - side) for i in (2, 3, 4)):
            moves.append(Move(home + 4, home + 2, king, 0, king, castle="OOO"))
        return moves

    def copy(self):
        other = Position.__new__(Position)
        other.board = self.board[:]
        other.side, other.rights, other.ep, other.fifty = self.side, self.rights[:], self.ep, self.fifty
        return other

    def play(self, m):
        """The position after m (a new object)."""
        p = self.copy()
        b = p.board
        mover = colourOf(m.piece)
        b[m.frm] = 0
        b[m.to] = m.piece
        p.ep = 0
        kind = kindOf(m.piece)
        p.fifty = 0 if kind == PAWN else self.fifty + 1
        if m.captured:
            p.fifty = 0
            if m.ep:
                b[m.to - 8 if mover == WHITE else m.to + 8] = 0
            elif m.captured == ROOK:
                if m.to == 0:
                    p.rights[WHITE] &= ~CASTLE_OOO
                elif m.to == 7:
                    p.rights[WHITE] &= ~CASTLE_OO
            elif m.captured == ROOK | 8:
                if m.to == 56:
                    p.rights[BLACK] &= ~CASTLE_OOO
                elif m.to == 63:
                    p.rights[BLACK] &= ~CASTLE_OO
        if kind == PAWN:
            if mover == WHITE and 8 <= m.frm < 16 and 24 <= m.to < 32:
                p.ep = m.frm + 8
            elif mover == BLACK and 48 <= m.frm < 56 and 32 <= m.to < 40:
                p.ep = m.frm - 8
            if m.promotion and not m.ep:
                b[m.to] = m.promotion
        elif kind == KING:
            p.rights[mover] = 0
            if m.castle:
                home = 56 if mover == BLACK else 0
                rook = ROOK | (8 if mover == BLACK else 0)
                if m.castle == "OO":
                    b[home + 7], b[home + 5] = 0, rook
                else:
                    b[home], b[home + 3] = 0, rook
        elif kind == ROOK:
            home = 56 if mover == BLACK else 0
            if m.frm == home:
                p.rights[mover] &= ~CASTLE_OOO
            elif m.frm == home + 7:
                p.rights[mover] &= ~CASTLE_OO
        p.side = 1 - self.side
        return p

    def legalMoves(self):
        """(move, position after it) for every legal move, in generation order."""
        out = []
        for m in self.generate():
            after = self.play(m)
            if not after.kingAttacked(self.side):
                out.append((m, after))
        return out

    def perft(self, depth):
        if depth == 0:
            return 1
        total = 0
        for m in self.generate():
            after = self.play(m)
            if after.kingAttacked(self.side):
                continue
            total += 1 if depth == 1 else after.perft(depth - 1)
        return total

    # --- text ----------------------------------------------------------------------------

    def moveText(self, move, legal=None):
        """The algebraic text the engine writes for a legal move."""
        legal = legal if legal is not None else self.legalMoves()
        after = None
        ambiguous, sameFile, sameRank = False, 0, 0
        for m, pos in legal:
            if m.key() == move.key():
                after = pos
            elif m.piece == move.piece and m.to == move.to:
                ambiguous = True
                sameFile += m.frm % 8 == move.frm % 8
                sameRank += m.frm // 8 == move.frm // 8
        if after is None:
            return "unknown"
        if move.castle:
            return "O-O" if move.castle == "OO" else "O-O-O"
        check = after.kingAttacked(after.side)
        mate = check and not after.legalMoves()
        text = ""
        if kindOf(move.piece) != PAWN:
            text += PIECE_LETTER[kindOf(move.piece)]
            if ambiguous:
                if sameFile == 0:
                    text += "abcdefgh"[move.frm % 8]
                elif sameRank > 0:
                    text += squareName(move.frm)
                else:
                    text += str(move.frm // 8 + 1)
        elif move.captured:
            text += "abcdefgh"[move.frm % 8]
        if move.captured:
            text += "x"
        text += squareName(move.to)
        if move.ep:
            text += " e.p."
        if move.promotion and not move.ep:
            text += "=" + PIECE_LETTER[kindOf(move.promotion)]
        if mate:
            text += "#"
        elif check:
            text += "+"
        return text

    def movesListing(self):
        """The lines of the console command "moves" after its header."""
        legal = self.legalMoves()
        return ["%d. %s" % (i + 1, self.moveText(m, legal)) for i, (m, _) in enumerate(legal)]

    def diagram(self):
        """The lines of displayBoard in the normal view (the first is empty)."""
        border = "    +---+---+---+---+---+---+---+---+"
        lines = [""]
        for rank in range(8, 0, -1):
            lines.append(border)
            lines.append("%3d |" % rank + "".join(" %s|" % PIECE_NAMES[self.board[sq(f, rank - 1)]] for f in range(8)))
        lines += [border, "      a   b   c   d   e   f   g   h", ""]
        return lines

    def material(self):
        total = 0
        for code in self.board:
            if code:
                value = MATERIAL[kindOf(code)]
                total += -value if code & 8 else value
        return total

    def infoReport(self, sizeRegex=r"\d+"):
        """(kind, text) pairs for the "info" report: ("line", exact) or ("regex", pattern)."""
        bits = set(s for s in range(64) if self.board[s] in (PAWN, KNIGHT | 8))
        chars = ["1" if s in bits else "." for s in range(64)]
        first = min(bits) if bits else 63
        last = max(bits) if bits else 0
        out = [("line", ""), ("line", "============ info start =============="),
               ("regex", r"size of board, in bytes   = " + sizeRegex),
               ("line", "Material value            = %d" % self.material()),
               ("line", "White castling rights     = %d" % self.rights[WHITE]),
               ("line", "Black castling rights     = %d" % self.rights[BLACK]),
               ("line", "En-passant square         = %d" % self.ep),
               ("line", "Fifty move count          = %d" % self.fifty),
               ("line", "bitCnt of white pawns     = %d" % sum(1 for c in self.board if c == PAWN)),
               ("line", ""), ("line", "bitmap of blackKnights | board.whitePawns:"),
               ("line", ""), ("line", "as binary integer:"), ("line", "".join(reversed(chars))),
               ("line", "  firstOne = %d, lastOne = %d, bitCnt = %d" % (first, last, len(bits))),
               ("line", ""), ("line", "")]
        for rank in range(8, 0, -1):
            out.append(("line", " %d %s" % (rank, "".join(chars[sq(f, rank - 1)] for f in range(8)))))
        out += [("line", ""), ("line", "   abcdefgh"), ("line", ""),
                ("line", "============ info end ================"), ("line", "")]
        return out


def insufficientMaterial(position):
    """Neither side can mate, as the engine's game-end test judges it."""
    board = position.board
    count = lambda code: sum(1 for c in board if c == code)
    if count(PAWN) or count(PAWN | 8):
        return False
    weight = [3 * (count(KNIGHT | c) + count(BISHOP | c)) + 5 * count(ROOK | c) + 10 * count(QUEEN | c) for c in (0, 8)]
    if weight == [0, 0]:
        return True
    if weight[0] == 3 and count(KNIGHT) == 1 and weight[1] == 0:
        return True
    if weight[1] == 3 and count(KNIGHT | 8) == 1 and weight[0] == 0:
        return True
    bishops = [s for s in range(64) if kindOf(board[s]) == BISHOP and board[s]]
    others = [s for s in range(64) if board[s] and kindOf(board[s]) in (KNIGHT, ROOK, QUEEN)]
    colours = set((s % 8 + s // 8) % 2 for s in bishops)
    return bool(bishops) and not others and len(colours) == 1


def gameResult(position):
    """The result line the engine writes before it searches, or None while the game goes on
    (the repetition test needs a game record and is left out)."""
    white = position.side == WHITE
    if position.kingAttacked(1 - position.side):
        return "1-0 {White mates}" if white else "0-1 {Black mates}"
    if not position.legalMoves():
        if position.kingAttacked(position.side):
            return "0-1 {Black mates}" if white else "1-0 {White mates}"
        return "1/2-1/2 {stalemate}"
    if insufficientMaterial(position):
        return "1/2-1/2 {material}"
    if position.fifty >= 100:
        return "1/2-1/2 {50-move rule}"
    return None


def shortText(move):
    """The engine's short move text (after "forced move: "): no disambiguation or marks."""
    if move.castle:
        return "O-O" if move.castle == "OO" else "O-O-O"
    text = ""
    if kindOf(move.piece) != PAWN:
        text += PIECE_LETTER[kindOf(move.piece)]
    elif move.captured:
        text += "abcdefgh"[move.frm % 8]
    if move.captured:
        text += "x"
    text += squareName(move.to)
    if move.promotion and not move.ep:
        text += "=" + PIECE_LETTER[kindOf(move.promotion)]
    return text
