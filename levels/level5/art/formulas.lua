-- Formulas of the market's puzzles.

-- Six faces for each piece of a lock: `right(piece)` on its target frame, and `wrong(piece, frame)` on the others.
local function deal(lock, right, wrong)
  local pieces = {}
  for piece, target in ipairs(code[lock]) do
    pieces[piece] = {}
    for frame = 1, 6 do pieces[piece][frame] = frame == target and right(piece) or wrong(piece, frame) end
  end
  return pieces
end

-- Each tile of the painting, among five others of it, with a row of dots along its foot that shows how far
-- round its own round of faces it stands. The right face has none, so the finished painting stands clear.
function paintingTiles(lock)
  local function square(n) return { art = "fragment", n = n, size = 100 } end
  local pieces = deal(lock, square, function(piece, frame)
    local function shuffled(turn) return (piece * 5 + turn * 7 + 1) % 12 + 1 end
    return square(shuffled(frame) == piece and shuffled(0) or shuffled(frame))
  end)
  for piece, faces in ipairs(pieces) do
    for frame, face in ipairs(faces) do
      local dots = frame ~= code[lock][piece] and { only = "near", art = "page-dots", n = #faces, lit = frame, at = { 0, 40 }, size = 50 } or nil
      faces[frame] = { parts = { face, dots } }
    end
  end
  return pieces
end

-- Each letter of a word, among letters that are not in it.
function spelling(lock, word, strangers)
  local function letter(text, at) return { art = "digit", n = text:sub(at, at) } end
  return deal(lock, function(piece) return letter(word, piece) end,
    function(piece, frame) return letter(strangers, (piece * 3 + frame) % #strangers + 1) end)
end

-- One of the four upright slices of a picture.
function slice(picture, n) return { art = "slice", of = picture, n = n } end

-- Slices two to four of the first picture, among the same slices of the others.
function slices(lock, pictures)
  return deal(lock, function(piece) return slice(pictures[1], piece + 1) end,
    function(piece, frame) return slice(pictures[(piece + frame - (frame > code[lock][piece] and 1 or 0)) % 5 + 2], piece + 1) end)
end
