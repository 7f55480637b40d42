' A title screen that fades in by PALETTE, then waits for a key
DEFINT A-Z
DIM shade(15)
SCREEN 0: WIDTH 80: CLS
PALETTE 1, 0
COLOR 1, 0
LOCATE 10, 33: PRINT "THE DARK TOWER"
COLOR 8, 0
LOCATE 12, 29: PRINT "Press any key to begin"
' Blue out of black: each step a brighter EGA colour
FOR stepNo = 1 TO 4
  READ ega
  PALETTE 1, ega
  t! = TIMER
  DO: LOOP WHILE TIMER - t! < .05 AND TIMER >= t!
NEXT stepNo
' The rest at once from a table: -1 keeps a colour
FOR i = 0 TO 15: shade(i) = -1: NEXT i
shade(8) = 7
PALETTE USING shade(0)
DO: LOOP WHILE INKEY$ = ""
PALETTE
CLS
END
DATA 8, 1, 9, 57
