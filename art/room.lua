-- What formulas know about a room: its tray, and the faces and answers of its locks.

-- Slots 1 to 16 are the bottom row. Further ones stand on top of it, alternately at its two ends.
function slotAt(slot)
  if slot <= 16 then return { 50 * slot - 25, 448 } end
  local inwards = 25 + 50 * ((slot - 17) // 2)
  return { slot % 2 == 1 and inwards or 800 - inwards, 394 }
end

function trayItems()
  local list = {}
  for name, item in pairs(items) do
    list[#list + 1] = { name = name, slot = item.slot or error(name .. " has no slot", 0), lens = item.lens or false,
                        pieces = item.pieces or false }
  end
  table.sort(list, function(a, b) return a.name < b.name end)
  return list
end

function slotCount()
  local count = 16
  for _, item in pairs(items) do count = max(count, item.slot or 0) end
  return count
end

local function worked(value) return type(value) == "string" and cook.evaluate(value:sub(2), 1) or value end

-- The faces of one piece of a lock, from its first frame on.
function faces(lock, piece)
  local staged = locks[lock] or error("the staging has no lock '" .. lock .. "'", 0)
  local all = worked(staged.pieces and worked(staged.pieces)[piece] or staged.faces)
  local turn, list = staged.turn and staged.turn[piece] or 0, {}
  for frame = 1, #all do list[frame] = all[(frame - 1 + turn) % #all + 1] end
  return list
end

-- Every face of a piece in the order that taps turn it through, from the first of its list.
function cycle(lock, piece)
  local staged = locks[lock] or error("the staging has no lock '" .. lock .. "'", 0)
  return worked(staged.pieces and worked(staged.pieces)[piece] or staged.faces)
end

-- The face that opens that piece. Clues are drawn from this, so they cannot be wrong.
function answer(lock, piece)
  local targets = code[lock] or error("the rules have no lock '" .. lock .. "'", 0)
  return faces(lock, piece)[targets[piece]] or error(lock .. piece .. " has too few faces", 0)
end

-- Faces that differ in one parameter: series("digit", "n", 0, 9), series("pointer", "angle", 0, 315, 45).
function series(art, parameter, first, last, step, others)
  local list = {}
  for value = first, last, step or 1 do
    local face = { art = art, [parameter] = value }
    for key, other in pairs(others or {}) do face[key] = other end
    list[#list + 1] = face
  end
  return list
end

-- The rectangle {x, y, w, h} that holds a square of that size on each of the places.
function areaAround(places, size)
  local left, top, right, bottom = math.huge, math.huge, -math.huge, -math.huge
  for _, place in ipairs(places) do
    left, right = math.min(left, place[1]), math.max(right, place[1])
    top, bottom = math.min(top, place[2]), math.max(bottom, place[2])
  end
  return { left - size / 2, top - size / 2, right - left + size, bottom - top + size }
end
