# The origins make-names builds, and the rules by which it cleans the name lists.
#
# An origin draws on faker locales ("loc:female", "loc:male", "loc:generic" for
# names used for both sexes, "loc:surname", "loc:femalesurname", "loc:city",
# "loc:state") and on entries written here by hand ("add_*"). Hand entries are
# common names checked one by one; "add_both" holds names given to boys and girls
# alike, which go into both first-name lists. "drop" leaves entries out of every
# list of the origin, "drop_first" out of its first names only, "drop_surname" out
# of its surnames only; "common_only" keeps of a saints'-calendar list the names
# other locales know; "not_from" leaves out names of another origin's community;
# "script" says how entries are respelt for an English-language book (cyrillic,
# han, vietnamese); "surname_first" marks an origin whose full names are written
# surname first (Liu Wenbo), as such books print them.

# Never handed out, whatever the list: words that are not names, misspellings,
# religious figures and names too marked by history, each with its reason.
DROP = {
    "Name": "a placeholder, not a name",
    "Sname": "a placeholder, not a name",
    "Brain": "misspelling of Brian",
    "Christop": "misspelling of Christoph or Christopher",
    "Joesph": "misspelling of Joseph",
    "Johathan": "misspelling of Jonathan",
    "Timmothy": "misspelling of Timothy",
    "Wm": "an abbreviation of William, not a name",
    "COmfort": "misspelling of Comfort",
    "Eliabeth": "misspelling of Elizabeth",
    "Pheobe": "misspelling of Phoebe",
    "Gemine": "misspelling of Gemini",
    "Hilll": "misspelling of Hill",
    "Colins": "misspelling of Collins",
    "Christ": "a religious title",
    "Buddha": "a religious title",
    "Jesus": "a religious figure (Spanish Jesús stays)",
    "Allah": "a religious name",
    "Abadon": "a demon's name, not given",
    "Adolf": "marked by history",
    "Adolfa": "marked by history",
    "Adolfína": "marked by history",
    "Adolfina": "marked by history",
    "Chimamanda": "one famous writer's name",
    "Uzodimma": "one famous politician's name",
    "Chukwu": "the name of God in Igbo, not given alone",
    "Bless": "not a name by itself",
    "Kujoe": "misspelling of Kojo",
    "Akos": "a nickname, not a name",
}

# Surnames of the very famous, which a reader would take for that person: out of the
# name lists, but a town of the same name (Tutu in Ghana) stays a place.
FAMOUS = {
    "Gandhi": "a famous person's surname",
    "Nehru": "a famous person's surname",
    "Nkrumah": "a famous person's surname",
    "Tutu": "a famous person's surname",
    "Zuma": "a famous person's surname",
    "Tagore": "a famous person's surname",
    "Mandela": "a famous person's surname",
    "Obama": "a famous person's surname",
    "Hitler": "a famous person's surname",
    "Stalin": "a famous person's surname",
    "Lenin": "a famous person's surname",
    "Mussolini": "a famous person's surname",
    "Bachchan": "a famous person's surname",
    "Tendulkar": "a famous person's surname",
    "Modi": "a famous person's surname",
    "Buhari": "a famous person's surname",
    "Obasanjo": "a famous person's surname",
    "Awolowo": "a famous person's surname",
    "Azikiwe": "a famous person's surname",
    "Soyinka": "a famous person's surname",
    "Achebe": "a famous person's surname",
    "Rawlings": "a famous person's surname",
    "Mahama": "a famous person's surname",
    "Kufuor": "a famous person's surname",
    "Annan": "a famous person's surname",
    "Atatürk": "a famous person's surname",
}

# Surnames some sources give as first names: left out of the first-name lists only.
DROP_FIRST = {
    "Johnson": "a surname, not a first name",
}

# Names a source files under the other sex: each goes to the list named.
MOVE = {
    "Habiba": "female", "Kubra": "female", "Kubura": "female", "Kemi": "female",
    "Bukola": "female", "Funmilayo": "female", "Funmilade": "female", "Abisola": "female",
    "Gbemisola": "female", "Titilope": "female", "Jadesola": "female", "Shade": "female",
    "Shalewa": "female", "Olufunmi": "female", "Oluwunmi": "female", "Lolade": "female",
    "Ireti": "female", "Aminu": "male",
}

ORIGINS = [
    {
        "name": "English",
        "female": ["en_AU:female"],
        "male": ["en_AU:male"],
        "surname": [],
        "add_surname": """
            Abbott, Allen, Armstrong, Atkinson, Bailey, Baker, Barker, Barnes, Bates, Bell,
            Bennett, Bird, Bishop, Black, Booth, Bradley, Brooks, Brown, Butler, Carter,
            Chamberlain, Chapman, Clark, Clarke, Cole, Collins, Cook, Cooper, Cox, Davies,
            Dawson, Dixon, Edwards, Ellis, Evans, Fisher, Fletcher, Ford, Foster, Fowler, Fox,
            Gardner, Gibson, Goodwin, Graham, Gray, Green, Griffiths, Hall, Hamilton, Harding,
            Harris, Harrison, Hart, Harvey, Hawkins, Hayes, Hill, Holmes, Hopkins, Howard,
            Hughes, Hunt, Hunter, Jackson, James, Jenkins, Johnson, Jones, Kelly, Kemp, Kent,
            King, Knight, Lambert, Lawrence, Lee, Lewis, Lloyd, Marsh, Marshall, Mason,
            Matthews, Miller, Mills, Mitchell, Moore, Morgan, Morris, Murray, Newman, Nicholls,
            Norris, Osborne, Owen, Palmer, Parker, Parsons, Payne, Pearce, Perkins, Phillips,
            Potter, Powell, Price, Reed, Reynolds, Richards, Richardson, Roberts, Robinson,
            Rogers, Rose, Russell, Saunders, Scott, Sharp, Shaw, Simpson, Slater, Smith, Spencer,
            Stevens, Stone, Sutton, Taylor, Thomas, Thompson, Tucker, Turner, Walker, Wallace,
            Walsh, Ward, Warren, Watson, Webb, Wells, West, White, Whitehead, Wilkinson,
            Williams, Wilson, Wood, Woodward, Wright, Young
        """,
        "add_female": """
            Alison, Amanda, Angela, Ann, Anne, Barbara, Beatrice, Bethany, Caroline, Catherine,
            Clare, Deborah, Diana, Dorothy, Edith, Eleanor, Elsie, Emma, Esther, Evelyn,
            Fiona, Florence, Frances, Freya, Gillian, Gwen, Harriet, Helen, Hilda, Jane, Janet,
            Joan, Joanna, Josephine, Joyce, Julia, Karen, Kate, Katherine, Laura, Linda,
            Louise, Lydia, Margaret, Maria, Marian, Martha, Mary, Maureen, Millie, Miriam,
            Nancy, Naomi, Nicola, Pamela, Patricia, Penelope, Philippa, Rachel, Rebecca,
            Rosalind, Rosemary, Ruth, Sally, Sandra, Susan, Sylvia, Theresa, Valerie, Vera,
            Wendy, Winifred
        """,
        "add_male": """
            Adrian, Alan, Albert, Alfred, Andrew, Arthur, Barry, Bernard, Brian, Clive, Colin,
            Craig, Dennis, Derek, Dominic, Douglas, Edmund, Eric, Ernest, Francis, Frank,
            Frederick, Geoffrey, Gerald, Gordon, Graham, Harold, Howard, Ian, Jeremy, Keith,
            Kenneth, Leonard, Malcolm, Mark, Martin, Neil, Nigel, Norman, Paul, Peter, Philip,
            Ralph, Raymond, Reginald, Richard, Robert, Roger, Ronald, Rupert, Simon, Stanley,
            Stephen, Stuart, Terence, Timothy, Trevor, Walter, Wilfred
        """,
        "add_place": """
            Aldeburgh, Alnwick, Ambleside, Barnstaple, Bath, Beverley, Bideford, Bodmin,
            Bournemouth, Bradford, Brighton, Bristol, Cambridge, Canterbury, Carlisle,
            Chelmsford, Cheltenham, Chester, Chichester, Colchester, Cornwall, Coventry,
            Derby, Devon, Dorchester, Dorset, Dover, Durham, Ely, Exeter, Falmouth, Gloucester,
            Grantham, Grasmere, Guildford, Harrogate, Hastings, Hereford, Ipswich, Kendal,
            Kent, Lancaster, Leeds, Leicester, Lincoln, Liverpool, London, Ludlow, Manchester,
            Margate, Newcastle, Norfolk, Northampton, Norwich, Nottingham, Oxford, Penzance,
            Plymouth, Portsmouth, Reading, Ripon, Salisbury, Scarborough, Sheffield,
            Shrewsbury, Somerset, Southampton, Stamford, Suffolk, Sussex, Tewkesbury, Truro,
            Wells, Whitby, Winchester, Windermere, Worcester, Yorkshire, York
        """,
        "drop": {"Charli": "a spelling fashion, not yet common",
                 "Tahlia": "an Australian spelling", "Jett": "a nickname",
                 "Zac": "a nickname", "Nate": "a nickname"},
    },
    {
        "name": "French",
        "female": ["fr:female"], "male": ["fr:male"], "surname": ["fr:surname"],
        "common_only": "fr",
        "add_female": """
            Amandine, Anaïs, Apolline, Bérénice, Capucine, Céline, Clémence, Colette,
            Delphine, Élodie, Éloïse, Françoise, Geneviève, Hélène, Isabelle, Jeanne,
            Josiane, Ludivine, Madeleine, Manon, Margaux, Marion, Mathilde, Mireille, Nathalie,
            Océane, Pauline, Perrine, Régine, Séverine, Solène, Sophie, Sylvie, Thérèse,
            Valérie, Véronique, Virginie, Yvette, Yvonne, Ségolène, Gaëlle, Maëlle, Léa, Chloé
        """,
        "add_male": """
            Aurélien, Baptiste, Bastien, Benoît, Cédric, Clément, Corentin, Damien, Didier,
            Étienne, Fabrice, Florian, François, Frédéric, Gaëtan, Gaspard, Gilles, Grégoire,
            Guillaume, Hervé, Jacques, Jérôme, Julien, Lucien, Marcel, Mathieu, Maxime,
            Nicolas, Olivier, Pascal, Philippe, Quentin, Rémi, Sébastien, Stéphane, Thibault,
            Thierry, Timothée, Valentin, Xavier, Yann, Yves, Loïc, Gérard, Jean-Pierre,
            Jean-Luc, Jean-Marc, Pierre, Laurent, Romain
        """,
        "place": ["fr:city", "fr:state"],
    },
    {
        "name": "German",
        "female": ["de:female"], "male": ["de:male"], "surname": ["de:surname"],
        "not_from": ["tr:female", "tr:male", "ar:male", "fa:generic"],
        "place": ["de:city", "de:state"],
        "drop": {"Von": "a particle, not a surname"},
    },
    {
        "name": "Dutch",
        "female": ["nl:female"], "male": ["nl:male"], "surname": ["nl:surname"],
        "not_from": ["tr:female", "tr:male", "ar:male", "fa:generic"],
        "place": ["nl:state"],
        "add_place": """
            Alkmaar, Almere, Amersfoort, Amsterdam, Apeldoorn, Arnhem, Assen, Breda,
            Delft, Deventer, Dordrecht, Edam, Eindhoven, Enkhuizen, Enschede, Giethoorn,
            Gouda, Groningen, Haarlem, Harderwijk, Harlingen, Hilversum, Hoorn, Kampen,
            Leeuwarden, Leiden, Lelystad, Maastricht, Marken, Middelburg, Monnickendam,
            Naarden, Nijmegen, Rotterdam, Schiedam, Sneek, Tilburg, Utrecht, Veere,
            Venlo, Vlissingen, Volendam, Zaandam, Zandvoort, Zierikzee, Zutphen, Zwolle,
            Den Haag, Den Helder, Heusden, Woudrichem, Bolsward
        """,
    },
    {
        "name": "Italian",
        "female": ["it:female"], "male": ["it:male"], "surname": ["it:surname"],
        "common_only": "it",
        "add_female": """
            Alessia, Annalisa, Antonietta, Carla, Caterina, Chiara, Concetta, Daniela, Donatella,
            Elisabetta, Federica, Filomena, Francesca, Gabriella, Giada, Gianna, Ginevra,
            Giorgia, Giovanna, Giulia, Giuliana, Giuseppina, Ilaria, Lorenza, Loredana,
            Lucrezia, Manuela, Margherita, Mariangela, Marisa, Martina, Michela, Nicoletta,
            Ornella, Paola, Patrizia, Raffaella, Rita, Roberta, Rosalba, Rossella, Serena,
            Silvia, Simona, Stefania, Teresa, Tiziana, Valentina, Vittoria
        """,
        "add_male": """
            Alessio, Antonio, Bartolomeo, Benedetto, Carmine, Cesare, Cristiano, Davide,
            Domenico, Edoardo, Emanuele, Enrico, Enzo, Ettore, Fabio, Federico, Filippo,
            Francesco, Franco, Gabriele, Giacomo, Giancarlo, Gianluca, Gianni, Giorgio,
            Giovanni, Giulio, Giuseppe, Lorenzo, Luca, Luigi, Marcello, Massimo, Matteo,
            Maurizio, Michele, Nicola, Paolo, Pasquale, Pietro, Raffaele, Riccardo, Roberto,
            Salvatore, Sergio, Simone, Stefano, Tommaso, Umberto, Vincenzo, Vittorio
        """,
        "place": ["it:city", "it:state"],
    },
    {
        "name": "Spanish",
        "female": ["es:female"], "male": ["es:male"], "surname": ["es:surname"],
        "drop": {"Cuenta": "misspelling of Cuenca", "Rodríquez": "misspelling of Rodríguez",
                 "Kindelan": "not a Spanish surname",
                 "Xacon": "not a surname", "Xicoy": "not a Spanish surname",
                 "Karen": "a first name, not a surname", "Quinta": "not a surname"},
        "place": ["es:city", "es:state"],
        "add_female": """
            Africa, Alba, Almudena, Amparo, Ainhoa, Aitana, Ángela, Araceli, Aurora, Begoña,
            Blanca, Candela, Carla, Carmen, Celia, Concepción, Consuelo, Cristina, Daniela,
            Dolores, Elena, Encarnación, Esperanza, Eva, Inmaculada, Irene, Julia, Lidia,
            Lucía, Macarena, Manuela, Marina, Marta, Mercedes, Montserrat, Nerea, Nieves,
            Noelia, Nuria, Paloma, Pilar, Raquel, Remedios, Rocío, Rosario, Sara, Soledad,
            Sonia, Vanesa, Yolanda, Ainara, Inés, Lorena, Miriam, Natalia, Paula, Rebeca,
            Susana, Verónica, Maite, Leire, Itziar, Estíbaliz, Milagros, Fuensanta
        """,
        "add_male": """
            Adrián, Aitor, Álvaro, Ángel, Bruno, Carlos, César, Daniel, David, Diego,
            Enrique, Fernando, Gonzalo, Hugo, Ignacio, Iker, Íñigo, Ismael, Iván, Jaime,
            Javier, Joaquín, Jordi, Jorge, José, Juan, Julián, Marcos, Mario, Martín, Mateo,
            Miguel, Nicolás, Óscar, Pablo, Pedro, Rafael, Ramón, Raúl, Roberto, Rodrigo,
            Rubén, Santiago, Sergio, Tomás, Vicente, Víctor, Xavier, Alonso, Amador,
            Anselmo, Aurelio, Bartolomé, Benito, Borja, Cayetano, Cristóbal, Damián, Darío,
            Eloy, Emilio, Esteban, Eusebio, Faustino, Félix, Fermín, Gaspar, Gregorio,
            Guillermo, Gustavo, Hernán, Isidro, Jacinto, Leandro, Lorenzo, Lucas, Luis,
            Manuel, Marcelino, Mariano, Matías, Néstor, Pascual, Patricio, Pelayo, Ricardo,
            Rogelio, Salvador, Saúl, Sebastián, Simón, Teodoro, Valentín, Unai, Asier, Eneko,
            Gorka, Mikel, Pau, Marc, Arnau, Oriol
        """,
    },
    {
        "name": "Mexican",
        "female": ["es_MX:female"], "male": ["es_MX:male"], "surname": ["es_MX:surname"],
        "drop": {"Rodríquez": "misspelling of Rodríguez", "Kindelan": "not a Mexican surname",
                 "Xacon": "not a surname",
                 "Xicoy": "not a Mexican surname", "Karen": "a first name, not a surname",
                 "Quinta": "not a surname"},
        "place": ["es_MX:city", "es_MX:state"],
        "add_male": """
            Alan, Aldo, Cuauhtémoc, Diego, Emiliano, Esteban, Fabián, Gael, Guadalupe,
            Héctor, Iván, Leonardo, Marco, Mateo, Rodrigo, Santiago, Sebastián, Uriel,
            Axel, Bernardo, Efraín, Eduardo, Gerardo, Gilberto, Isaac, Jesús, Joel, Josué,
            Lázaro, Mauricio, Octavio, Osvaldo, Porfirio, Rigoberto, Saúl, Ulises
        """,
    },
    {
        "name": "Polish",
        "female": ["pl:female"], "male": ["pl:male"], "surname": ["pl:surname"],
        "femalesurname": "polish", "place": ["pl:city", "pl:state"],
        "drop": {x: "a name Poles do not give" for x in (
            "Brajan", "Donald", "Chloe", "Eustracjusz", "Gonsalwy", "Ansgary", "Eudoksja",
            "Kleopatra", "Agrypina", "Arystarch", "Cecyliusz", "Gerazym", "Erast", "Adelajda",
            "Amabela", "Beatrycze", "Bibianna", "Cyra", "Eudokia", "Ferdynanda", "Florencja",
            "Ginewra", "Gracja", "Jakubina", "Koralia", "Ksawera", "Laurencja", "Laurentyna",
            "Nadzieja", "Rachela", "Sybilla", "Tacjana", "Wanesa", "Wiara", "Wirginia", "Alwar",
            "Apollinary", "Arseniusz", "Demetriusz", "Galfryd", "Kalistrat", "Klarencjusz",
            "Ksenofont", "Kwintyn", "Laurencjusz", "Nazariusz", "Orestes", "Osmund",
            "Porfiriusz", "Porfiry", "Prokles", "Prokul", "Rajnold", "Roderyk", "Spirydion",
            "Terencjusz", "Walgierz", "Wilfryd", "Baldwin", "Salwator", "Modest", "Salomon")},
        "add_female": """
            Aneta, Beata, Bogumiła, Bożena, Danuta, Dorota, Grażyna, Halina, Iwona, Joanna,
            Jolanta, Justyna, Kinga, Lena, Lucyna, Maria, Marta, Marzena, Mirosława, Natalia,
            Oliwia, Paulina, Renata, Teresa, Urszula, Wanda, Wiktoria, Zuzanna, Żaneta, Agata,
            Anna, Barbara, Ewa, Hanna, Izabela, Karolina, Magdalena, Zofia, Emilia, Julia
        """,
    },
    {
        "name": "Czech",
        "female": ["cs_CZ:female"], "male": ["cs_CZ:male"], "surname": ["cs_CZ:surname"],
        "femalesurname": ["cs_CZ:femalesurname"], "place": ["cs_CZ:city", "cs_CZ:state"],
        "common_only": "cs_CZ",
        "drop": {"Nguyen van": "a Vietnamese name, and misspelt"},
    },
    {
        "name": "Russian",
        "female": ["ru:female"], "male": ["ru:male"], "surname": ["ru:surname"],
        "femalesurname": ["ru:femalesurname"], "place": ["ru:city"], "script": "cyrillic",
        "add_female": """
            Alyona, Anfisa, Anya, Darya, Dina, Elina, Elvira, Evelina, Faina, Galina, Inessa,
            Inna, Irina, Kira, Klavdiya, Ksenia, Larisa, Lidiya, Lilia, Lyubov, Lyudmila,
            Marina, Milana, Nadezhda, Natalya, Nina, Oksana, Olesya, Olga, Polina, Raisa,
            Regina, Rimma, Svetlana, Taisiya, Tamara, Tatyana, Ulyana, Valentina, Valeriya,
            Varvara, Vasilisa, Vera, Veronika, Viktoriya, Yana, Yekaterina, Yelena,
            Yelizaveta, Yevgeniya, Yuliya, Zhanna, Zinaida, Zlata, Zoya, Lada, Lara,
            Maya, Marianna, Margarita, Nelli, Nika, Praskovya, Rozaliya, Sofiya, Stanislava,
            Snezhana, Yaroslava, Vladislava, Yesenia, Sabina, Valeriya, Alisa, Alla,
            Agniya, Arina, Diana, Eva, Ilona, Inga, Karina, Kristina, Liliya, Miroslava, Mila,
            Rada, Ruslana, Serafima, Stefaniya, Vlada, Zarina, Lyubava, Viola, Anastasiya,
            Antonina, Bella, Dominika, Elvira, Emma, Gulnara, Kamilla, Liana, Lina, Marta,
            Nonna, Roza, Venera, Violetta, Yuliana, Yelizaveta, Adelina,
            Alevtina, Albina, Alyona, Avdotya, Dana, Feodosia, Ida, Kaleria, Lesya,
            Mariana, Melania, Milena, Aglaya, Malvina, Pavlina, Ustinya, Vitalina, Veselina,
            Aleksandrina, Stella, Vassa
        """,
        "drop": {"Автоном": "archaic, not given today", "Авксентий": "archaic, not given today",
                 "Аггей": "archaic, not given today",
                 "Октябрина": "a Soviet coinage, not given today",
                 "Синклитикия": "archaic, not given today"},
    },
    {
        "name": "Turkish",
        "female": ["tr:female"], "male": ["tr:male"], "surname": ["tr:surname"],
        "place": ["tr:city", "tr:state"],
    },
    {
        "name": "Romanian",
        "female": ["ro:female"], "male": ["ro:male"], "surname": ["ro:surname"],
        "place": ["ro:city", "ro:state"],
    },
    {
        "name": "Nigerian",
        "female": ["yo_NG:female", "yo_NG:generic", "en_NG:female"],
        "male": ["yo_NG:male", "yo_NG:generic", "en_NG:male"],
        "surname": ["yo_NG:surname", "en_NG:surname"],
        "drop_surname": {x: "a first name, not a surname" for x in (
            "Kimberly", "Clare", "Miracle", "Hanifat", "Joshua", "Emmanuel", "Abosede",
            "Temitope", "Maryam", "Sarah")},
        "place": ["en_NG:city", "en_NG:state"],
        "add_female": """
            Ada, Adaeze, Adanna, Amarachi, Chidinma, Chinwe, Chioma, Ebere, Ifeoma, Ijeoma,
            Ngozi, Nkechi, Nkiruka, Nneka, Obiageli, Ogechi, Oluchi, Uju, Ujunwa, Uchechi,
            Chinonso, Ezinne, Kosisochukwu, Munachi, Nkem, Ozioma, Somadina, Ugochi
        """,
        "add_male": """
            Chibuzo, Chidi, Chijioke, Chukwuemeka, Ebuka, Ekene, Ifeanyi, Ikechukwu, Nnamdi,
            Nonso, Obinna, Obiora, Okechukwu, Onyekachi, Somtochukwu, Tochukwu, Uchenna,
            Ugochukwu, Kelechi, Chinedu, Emeka, Ikenna, Obi, Kenechukwu, Chukwudi, Nnaemeka
        """,
        "add_surname": """
            Agu, Anyanwu, Chukwuma, Eze, Ezeani, Ibe, Iwu, Mbah, Nnaji, Nwachukwu, Nwafor,
            Nwankwo, Nwosu, Obi, Odoh, Okafor, Okeke, Okonkwo, Okoro, Okoye, Onwuka, Onyeka,
            Ugwu, Uzor, Ekwueme, Nwabueze, Obiora, Okpara
        """,
    },
    {
        "name": "Ghanaian",
        "female": ["en_GH:female"], "male": ["en_GH:male"], "surname": ["en_GH:surname"],
        "place": ["en_GH:city", "en_GH:state"],
        "add_female": """
            Adjoa, Afriyie, Akua, Akuba, Ama, Araba, Dede, Efua, Ekua, Enyonam, Esi, Esinam,
            Kukua, Maame, Mansa, Naa, Nana, Serwaa, Yaa, Abla, Dzifa, Selasi,
            Ewurabena, Ewurama, Fafa, Mawusi, Dzidzor, Akpene, Nhyira, Konadu, Pokua, Adoma
        """,
        "add_male": """
            Ato, Kobina, Kwabla, Kodjo, Kofi, Kwadjo, Kwame, Kwasi, Yaw, Nii, Kojo, Kwaku,
            Kwabena, Ebo, Kodwo, Paa, Selorm, Edem, Kafui, Mawuli, Senyo, Dela, Atta, Kwaw,
            Kpakpo, Ayi, Teiko, Kwei, Akwetey, Odartey, Komla, Dodzi, Etse, Kwami, Yao, Kodzo
        """,
    },
    {
        "name": "Indian",
        "female": ["en_IN:female"], "male": ["en_IN:male"], "surname": ["en_IN:surname"],
        "place": ["en_IN:city", "en_IN:state"],
        "add_surname": """
            Bhatt, Chatterjee, Deshpande, Iyer, Kulkarni, Menon, Mukherjee, Nair, Pillai,
            Rao, Reddy, Sharma, Shetty, Sinha, Srinivasan, Banerjee, Chaudhary, Dutta,
            Ghosh, Joshi, Khan, Mishra, Pandey, Patel, Shah, Singh, Tiwari, Verma, Yadav,
            Bhattacharya, Das, Desai, Gupta, Kapoor, Mehta, Naidu, Saxena, Thakur, Varghese
        """,
        "drop": dict({"Abbott": "an English surname",
                      "Andra Pradesh": "misspelling of Andhra Pradesh",
                      "Bhadrak": "a town, not a name", "Swami": "a title, not a name",
                      "Guru": "a title, not a name", "Brahma": "a god's name, not given",
                      "Kin": "not an Indian name", "Lai": "not an Indian name",
                      "Niro": "not an Indian name", "Gotum": "misspelling of Gautam",
                      "Kannen": "misspelling of Kannan", "Chaten": "misspelling of Chetan"}),
        "drop_first": {x: "a surname, not a first name" for x in (
            "Goswami", "Goswamee", "Bharadwaj", "Bhardwaj", "Ganaka")},
        "add_female": """
            Aishwarya, Ananya, Anjali, Anita, Asha, Deepika, Divya, Diya, Geeta, Isha, Kavita,
            Kavya, Lakshmi, Meera, Neha, Nisha, Pallavi, Pooja, Priya, Radhika, Rekha, Riya,
            Seema, Shreya, Sneha, Sunita, Sushma, Swati, Tanvi, Usha, Aarti, Jyoti, Kiran,
            Madhuri, Nandini, Preeti, Rani, Sangeeta, Shalini, Shweta
        """,
        "add_male": """
            Aarav, Abhishek, Amit, Arnav, Ashish, Ayaan, Deepak, Gaurav, Harish, Ishaan,
            Kabir, Krish, Manish, Nikhil, Pradeep, Prakash, Rajesh, Reyansh, Sandeep, Sanjeev,
            Sunil, Vihaan, Vikas, Vikram, Vivaan, Ajay, Alok, Anupam, Ashwin, Mukund
        """,
    },
    {
        "name": "Chinese",
        "surname_first": True,
        "female": ["zh_CN:female"], "male": ["zh_CN:male", "zh_CN:generic"],
        "surname": ["zh_CN:surname"], "place": ["zh_CN:city", "zh_CN:state"], "script": "han",
        "add_female": """
            Ailing, Aiping, Baozhu, Biyu, Caihong, Chunhua, Chunmei, Cuifen, Dongmei, Fangfang,
            Feifei, Guiying, Haiyan, Hongmei, Huifang, Huimin, Jiahui, Jiali, Jiaxin, Jiayi,
            Jieyu, Jingjing, Jingwen, Jingyi, Juanjuan, Lanfang, Lijuan, Lili, Lihua, Linlin,
            Meihua, Meilin, Meiling, Mengyao, Minmin, Mingyue, Nana, Qianqian, Qiaoling,
            Qiong, Ruolan, Shanshan, Shuang, Shufen, Shuhua, Siqi, Suying, Wanting, Xiaohong,
            Xiaojing, Xiaoli, Xiaomei, Xiaoqing, Xiaoyan, Xinyi, Xiuying, Xuemei, Yali, Yanhong,
            Yanling, Yanyan, Yaqi, Yifei, Yingying, Yiting, Yuanyuan, Yueying, Yujie, Yulan,
            Yuqing, Yutong, Yuxin, Yuyan, Zhiruo, Zhenzhen, Aihua, Hongyan, Lingling,
            Xiaofang, Yanfang, Chunyan, Xiaolan
        """,
        "drop": {"Chengdou": "misread: Chengdu", "Haerbin": "misread: Harbin",
                 "Huhehaote": "read from the characters: Hohhot",
                 "Lasa": "read from the characters: Lhasa", "Shamen": "misread: Xiamen",
                 "Wulumuqi": "read from the characters: Urumqi", "Xicang": "misread: Tibet",
                 "Zhangchun": "misread: Changchun", "Zhangsha": "misread: Changsha",
                 "Neimenggu": "read from the characters: Inner Mongolia",
                 "Xian": "written Xi'an"},
        "add_place": "Chengdu, Harbin, Hohhot, Lhasa, Xiamen, Urumqi, Tibet, Changchun, "
                     "Changsha, Inner Mongolia, Xi'an, Guilin, Luoyang, Kaifeng, Dunhuang",
    },
    {
        # Irish: written by hand, since faker knows no Irish people. Irish-language names
        # keep their fadas; English-language names common in Ireland stand beside them.
        "name": "Irish",
        "add_female": """
            Áine, Ailbhe, Ailís, Aisling, Aoibhe, Aoibheann, Aoibhinn, Aoife, Bébhinn,
            Bláthnaid, Bríd, Bronagh, Caitlín, Caitríona, Caoimhe, Ciara, Clíodhna, Clodagh,
            Dearbhla, Deirbhile, Deirdre, Doireann, Éabha, Éadaoin, Eibhlín, Eilís, Eimear,
            Eithne, Emer, Fiadh, Finola, Fionnuala, Gobnait, Gráinne, Íde, Laoise, Liadh,
            Maeve, Mairéad, Máire, Máirín, Méabh, Muireann, Muirne, Neasa, Niamh, Nóirín,
            Nóra, Nuala, Órla, Orlaith, Ríona, Róisín, Sadhbh, Saoirse, Síle, Sinéad, Síofra,
            Siobhán, Sláine, Sorcha, Treasa, Úna,
            Agnes, Amy, Angela, Ann, Anna, Anne, Annette, Annie, Assumpta, Ava, Bernadette,
            Breda, Brenda, Bridget, Bridie, Carmel, Carol, Caroline, Catherine, Charlotte,
            Chloe, Christina, Claire, Clara, Colette, Deborah, Denise, Dolores, Edel, Eileen,
            Elaine, Eleanor, Elizabeth, Ella, Ellen, Ellie, Emily, Emma, Erin, Eva, Evelyn,
            Fidelma, Fiona, Frances, Geraldine, Gillian, Grace, Hannah, Helen, Holly, Imelda,
            Isabelle, Jacinta, Jacqueline, Jane, Jennifer, Jessica, Joan, Joanne, Josephine,
            Julie, Karen, Kate, Kathleen, Katie, Laura, Lauren, Leah, Lily, Linda, Lisa,
            Lorraine, Louise, Lucy, Majella, Margaret, Marian, Marie, Martina, Mary, Maureen,
            Megan, Mia, Michelle, Molly, Monica, Nancy, Nicola, Noeleen, Noreen, Olivia,
            Patricia, Paula, Pauline, Philomena, Rachel, Rebecca, Rita, Rosaleen, Rose,
            Rosemary, Ruby, Ruth, Sarah, Shannon, Sharon, Sheila, Sophie, Susan, Tara, Teresa,
            Tracey, Veronica, Yvonne, Zoe
        """,
        "add_male": """
            Aodh, Aodhán, Ardal, Breandán, Caoimhín, Cathal, Cian, Ciarán, Cillian, Colm,
            Colmán, Conall, Conchúr, Cormac, Críostóir, Cuán, Dáithí, Dara, Darragh, Diarmuid,
            Dónal, Donncha, Éamon, Éanna, Eoghan, Eoin, Fearghal, Feidhlim, Fiachra, Fionn,
            Fintan, Gearóid, Lochlann, Lorcan, Mánus, Micheál, Muiris, Naoise, Niall, Odhrán,
            Oisín, Pádraic, Pádraig, Peadar, Pól, Proinsias, Rian, Risteárd, Ruadhán, Ruairí,
            Séamus, Seán, Seanán, Seosamh, Tadhg, Tiarnán, Tomás, Uinseann, Ultán,
            Aaron, Adam, Aidan, Alan, Alex, Andrew, Anthony, Barry, Ben, Bernard, Brendan,
            Brian, Charlie, Christopher, Colin, Conor, Cyril, Damien, Daniel, Darren, David,
            Declan, Denis, Dermot, Desmond, Dominic, Dylan, Eamonn, Edward, Emmet, Enda,
            Ethan, Eugene, Eunan, Evan, Fergal, Fergus, Finbarr, Finian, Francis, Frank, Gary,
            Gavin, Gerard, Harry, Hugh, Ian, Jack, James, Jamie, Jarlath, Jason, John,
            Jonathan, Joseph, Keith, Kenneth, Kevin, Kieran, Killian, Laurence, Leo, Liam,
            Luke, Malachy, Mark, Martin, Matthew, Maurice, Michael, Nathan, Neil, Nicholas,
            Noel, Oliver, Oscar, Owen, Patrick, Paul, Pearse, Peter, Philip, Raymond,
            Richard, Robert, Ronan, Rory, Ryan, Sam, Senan, Shane, Stephen, Terence, Thomas,
            Timothy, Tom, Trevor, Turlough, Vincent, William, Aengus, Alexander, Benjamin,
            Charles, Christy, Connor, Derek, Edmund, Gareth, George, Jerome, Joe, Kyle, Noah,
            Oran, Ross, Tony
        """,
        "add_surname": """
            Barrett, Barry, Boyle, Brady, Brennan, Breslin, Buckley, Burke, Byrne, Cahill,
            Carey, Carroll, Casey, Cassidy, Clancy, Clarke, Coffey, Collins, Conlon, Connolly,
            Conway, Costello, Coughlan, Coyle, Cronin, Crowley, Cullen, Curran, Cusack, Daly,
            Deegan, Delaney, Dempsey, Devlin, Dillon, Doherty, Dolan, Donnelly, Donovan,
            Dowling, Doyle, Duffy, Duggan, Dunne, Egan, Fahy, Fallon, Farrell, Finnegan,
            Fitzgerald, Fitzpatrick, Flanagan, Flynn, Foley, Gallagher, Geraghty, Gleeson,
            Griffin, Hanlon, Healy, Hegarty, Hennessy, Hickey, Higgins, Hogan, Horgan, Hurley,
            Kavanagh, Keane, Kearney, Kearns, Kelly, Kennedy, Kenny, Keogh, Kiely, Lalor,
            Lynch, Lyons, Madden, Maguire, Maher, Mahon, Malone, McCabe, McCann, McCarthy,
            McCormack, McDermott, McDonagh, McDonnell, McEvoy, McGee, McGrath, McGuinness,
            McHugh, McKenna, McLoughlin, McMahon, McManus, McNally, McNamara, Meehan, Moloney,
            Mooney, Moran, Moriarty, Mulligan, Murphy, Murray, Nagle, Nolan, Nugent,
            O'Brien, O'Callaghan, O'Connell, O'Connor, O'Dea, O'Doherty, O'Donnell,
            O'Donovan, O'Driscoll, O'Dwyer, O'Hara, O'Keeffe, O'Leary, O'Mahony, O'Malley,
            O'Neill, O'Reilly, O'Rourke, O'Shea, O'Sullivan, O'Toole, Phelan, Power,
            Quigley, Quinn, Rafferty, Redmond, Regan, Reilly, Roche, Rooney, Ryan, Shanahan,
            Sheehan, Sheridan, Slattery, Sweeney, Tierney, Tobin, Twomey, Walsh, Ward, Whelan
        """,
        "add_place": """
            Antrim, Armagh, Carlow, Cavan, Clare, Cork, Derry, Donegal, Down, Dublin,
            Fermanagh, Galway, Kerry, Kildare, Kilkenny, Laois, Leitrim, Limerick, Longford,
            Louth, Mayo, Meath, Monaghan, Offaly, Roscommon, Sligo, Tipperary, Tyrone,
            Waterford, Westmeath, Wexford, Wicklow, Connacht, Leinster, Munster, Ulster,
            Connemara, Burren, Achill, Aran, Inishowen,
            Ardee, Athlone, Athy, Ballina, Ballinasloe, Ballycastle, Ballyshannon, Bantry,
            Belfast, Birr, Bray, Bundoran, Carrickmacross, Carrick-on-Shannon, Cashel,
            Castlebar, Clifden, Clonakilty, Clonmel, Cobh, Coleraine, Dingle, Doolin,
            Drogheda, Dundalk, Dungarvan, Dún Laoghaire, Ennis, Enniscorthy, Enniskillen,
            Gorey, Howth, Kells, Kenmare, Kilrush, Killarney, Kinsale, Letterkenny, Lisburn,
            Lisdoonvarna, Listowel, Mallow, Maynooth, Mullingar, Navan, Nenagh, Newry, Omagh,
            Portlaoise, Portrush, Roscrea, Skibbereen, Strabane, Thurles, Tralee, Trim, Tuam,
            Tullamore, Westport, Youghal
        """,
    },
    {
        # Scottish: by hand as well. Gaelic names in the spelling their bearers use in
        # English (Mairi, Eilidh, Iain), beside the English-language names common there.
        "name": "Scottish",
        "add_female": """
            Aileen, Ailie, Ailsa, Catriona, Eilidh, Elspeth, Effie, Flora, Greer, Iona, Isla,
            Isobel, Ishbel, Jessie, Jean, Kirsteen, Kirsty, Lorna, Mairi, Marsaili, Mhairi,
            Moira, Morag, Morven, Muriel, Rhona, Seonaid, Sheena, Shona, Una, Wilma, Davina,
            Robina, Georgina, Lesley, Lindsay, Kerry, Kayleigh, Ina, Morna,
            Abigail, Agnes, Alison, Amber, Amy, Ann, Anna, Anne, Annie, Ava, Barbara, Beth,
            Bonnie, Caitlin, Carol, Caroline, Catherine, Charlotte, Cheryl, Chloe, Christina,
            Christine, Claire, Dawn, Donna, Elaine, Eleanor, Elizabeth, Ella, Ellie, Emily,
            Emma, Erin, Esme, Eva, Evelyn, Evie, Fiona, Frances, Freya, Gail, Gemma, Georgia,
            Gillian, Grace, Hannah, Hazel, Heather, Helen, Holly, Irene, Isabella, Ivy,
            Jacqueline, Jane, Janet, Janice, Jenna, Jennifer, Jenny, Jessica, Jill, Joan,
            Joanne, Julie, Karen, Katie, Katrina, Kelly, Lauren, Laura, Leah, Lexi, Lily,
            Linda, Lisa, Lorraine, Louise, Lucy, Lynne, Lynsey, Maggie, Maisie, Margaret,
            Maria, Marie, Marion, Marjory, Mary, Megan, Mia, Millie, Molly, Natalie, Nicola,
            Olivia, Pamela, Paula, Rachel, Rebecca, Rose, Rosie, Ruby, Ruth, Samantha, Sandra,
            Sarah, Sheila, Shirley, Skye, Sophie, Stacey, Susan, Theresa, Tracey, Valerie,
            Victoria, Wendy, Yvonne, Zoe, Alexandra, Annabel, Elsie, Joyce, Kathleen,
            Kimberley, Kirstin, Maureen, Myra, Nancy, Norma, Phoebe, Sadie
        """,
        "add_male": """
            Alasdair, Alastair, Alistair, Angus, Aonghas, Archibald, Archie, Calum, Callum,
            Coinneach, Dòmhnall, Dougal, Dugald, Duncan, Eachann, Euan, Ewan, Ewen,
            Fergus, Finlay, Fionnlagh, Fraser, Gregor, Hamish, Hector, Iain, Innes, Keir,
            Lachlan, Lachlann, Lennox, Lorne, Magnus, Malcolm, Mungo, Murchadh, Murdo, Murray,
            Ninian, Ranald, Roderick, Ruairidh, Seumas, Somhairle, Sorley, Struan,
            Tormod, Torquil, Uilleam, Uisdean,
            Adam, Aidan, Alan, Alec, Alex, Alexander, Allan, Andrew, Arthur, Ben, Blair,
            Brian, Brodie, Bruce, Cameron, Charlie, Christopher, Colin, Connor, Craig, Daniel,
            Darren, David, Derek, Donald, Douglas, Drew, Dylan, Ethan, Finn, Gary, Gavin,
            George, Gilbert, Gordon, Graeme, Graham, Grant, Harris, Harry, Hugh, Ian, Jack,
            James, Jamie, Jason, John, Jordan, Joseph, Keith, Kenneth, Kenny, Kevin, Kieran,
            Kyle, Leo, Lewis, Liam, Logan, Luke, Mark, Martin, Matthew, Michael, Nathan, Neil,
            Niall, Noah, Norman, Oliver, Owen, Paul, Peter, Richard, Robbie, Robert, Robin,
            Ronald, Rory, Ross, Ryan, Samuel, Scott, Sean, Stephen, Steven, Stewart,
            Stuart, Thomas, Walter, William, Ailean, Raghnall, Seòras, Aaron, Alfie,
            Anthony, Barry, Benjamin, Dominic, Edward, Frank, Gareth, Harvey, Jacob, Jake,
            Joe, Joshua, Marc, Max, Nicholas, Patrick, Philip, Reuben, Sam, Tom, Tony,
            Glen, Jonathan, Simon, Timothy
        """,
        "add_surname": """
            Aitken, Allan, Anderson, Baird, Bain, Barclay, Baxter, Beaton, Bell, Black, Boyd,
            Brodie, Brown, Bruce, Buchanan, Burns, Cameron, Campbell, Chalmers, Christie,
            Clark, Cochrane, Craig, Crawford, Cunningham, Davidson, Dickson, Docherty,
            Douglas, Drummond, Dunbar, Duncan, Erskine, Ferguson, Findlay, Finlayson,
            Fleming, Forbes, Fraser, Galbraith, Gibson, Gilchrist, Gillespie, Gordon, Graham,
            Grant, Gray, Gunn, Guthrie, Hamilton, Hay, Henderson, Hunter, Innes, Jamieson,
            Johnston, Keith, Kerr, Kinnear, Laing, Lamont, Leslie, Lindsay, Logan, Lyall,
            MacAulay, MacDonald, MacGregor, MacInnes, MacIntyre, MacKay, MacKenzie,
            MacKinnon, MacLean, MacLennan, MacLeod, MacNeil, MacPherson, MacRae, Mackie,
            Marshall, Matheson, Maxwell, McAllister, McArthur, McBride, McCallum, McColl,
            McCulloch, McDonald, McDougall, McEwan, McFarlane, McGregor, McIntosh, McKay,
            McKenzie, McLaren, McLean, McLeod, McMillan, McPhee, Menzies, Miller, Milne,
            Mitchell, Moffat, Morrison, Mowat, Muir, Munro, Murray, Napier, Nicolson,
            Ogilvie, Paterson, Petrie, Pollock, Ramsay, Rankin, Reid, Rennie, Ritchie,
            Robertson, Ross, Scott, Shearer, Simpson, Sinclair, Smith, Spence, Stevenson,
            Stewart, Strachan, Sutherland, Tait, Thomson, Tulloch, Urquhart, Walker, Wallace,
            Watson, Weir, Wilkie, Wilson, Wishart, Wylie, Young
        """,
        "add_place": """
            Aberdeen, Aberfeldy, Alloa, Arbroath, Ardrossan, Ayr, Ballater, Banff, Bathgate,
            Braemar, Brora, Callander, Campbeltown, Crieff, Cromarty, Cupar, Dingwall,
            Dornoch, Dumfries, Dunbar, Dundee, Dunfermline, Dunkeld, Dunoon, Edinburgh, Elgin,
            Falkirk, Forfar, Forres, Fort William, Fraserburgh, Galashiels, Girvan, Glasgow,
            Glencoe, Greenock, Hawick, Helensburgh, Inveraray, Inverness, Irvine, Jedburgh,
            Kelso, Kilmarnock, Kirkcaldy, Kirkcudbright, Kirkwall, Lanark, Largs, Lerwick,
            Linlithgow, Mallaig, Melrose, Montrose, Nairn, Oban, Paisley, Peebles, Perth,
            Peterhead, Pitlochry, Plockton, Portree, St Andrews, Stirling, Stonehaven,
            Stornoway, Stranraer, Tain, Thurso, Tobermory, Ullapool, Wick,
            Aberdeenshire, Angus, Argyll, Ayrshire, Caithness, Fife, Galloway, Lanarkshire,
            Lothian, Moray, Perthshire, Sutherland, Arran, Barra, Harris, Islay, Jura, Lewis,
            Mull, Orkney, Shetland, Skye, Tiree, Uist
        """,
    },
    {
        # Japanese: by hand in modified Hepburn as English-language novels print it, without
        # macrons (Yoko, Ryota, Ota). faker's Japanese lists are kanji, whose readings a
        # machine cannot tell apart (the same characters read Yuki, Miyuki or Sachi).
        "name": "Japanese",
        "add_female": """
            Ai, Aiko, Airi, Akane, Akari, Akemi, Aki, Akiko, Asami, Asuka, Aya, Ayaka, Ayako,
            Ayame, Ayano, Ayumi, Chie, Chieko, Chiharu, Chika, Chinatsu, Chisato, Chiyo,
            Chiyoko, Eiko, Ema, Emi, Emiko, Eri, Erika, Eriko, Etsuko, Fujiko, Fumiko, Hana,
            Hanako, Haruka, Haruko, Harumi, Haruna, Hideko, Hikari, Himari, Hina, Hinako,
            Hiroko, Hisako, Hitomi, Honoka, Kaede, Kana, Kanako, Kaori, Kasumi, Kayo, Kazue,
            Kazuko, Keiko, Kimiko, Kiyoko, Kiyomi, Koharu, Kotomi, Kotone, Kumiko, Kurumi,
            Kyoko, Machiko, Madoka, Mai, Maiko, Maki, Makiko, Mami, Mana, Manami, Mao, Mari,
            Marika, Mariko, Masako, Mayu, Mayuko, Mayumi, Megumi, Mei, Michiko, Midori, Mieko,
            Miho, Mika, Miki, Miku, Minako, Minami, Mio, Misaki, Mitsuki, Mitsuko, Miwa,
            Miyabi, Miyako, Miyu, Miyuki, Moe, Momoka, Momoko, Nana, Nanami, Naoko, Naomi,
            Natsumi, Nobuko, Nodoka, Noriko, Nozomi, Reiko, Rie, Rika, Riko, Rina, Risa, Rumi,
            Ruri, Ryoko, Sachiko, Saki, Sakura, Sana, Sanae, Saori, Sayaka, Sayuri, Setsuko,
            Shiho, Shiori, Shizuka, Shoko, Sumiko, Sumire, Tae, Takako, Tamiko, Teruko,
            Tomoko, Tomomi, Toshiko, Tsumugi, Umeko, Wakana, Yae, Yasuko, Yoko, Yoshie,
            Yoshiko, Yui, Yuka, Yukari, Yukiko, Yuko, Yumi, Yumiko, Yuna, Yuri, Yurika, Yuriko
        """,
        "add_male": """
            Akihiro, Akio, Akira, Akito, Arata, Asahi, Atsushi, Daichi, Daiki, Daisuke, Eiji,
            Eita, Fumio, Gaku, Genki, Goro, Hajime, Haruki, Haruma, Haruo, Haruto, Hayate,
            Hayato, Hideaki, Hideki, Hideo, Hideyuki, Hiroaki, Hiroki, Hiroshi, Hiroto,
            Hiroyuki, Hisashi, Ichiro, Ikuo, Isamu, Isao, Itsuki, Iwao, Jin, Jiro, Joji,
            Junichi, Junpei, Kai, Kaito, Kakeru, Kanata, Katsuhiro, Katsuo, Katsuya, Kazuhiro,
            Kazuki, Kazuo, Kazuya, Keiichi, Keisuke, Ken, Kenichi, Kenji, Kenta, Kentaro,
            Kenzo, Kiyoshi, Kohei, Koichi, Koji, Koki, Kosuke, Kota, Kotaro, Kyohei, Kyosuke,
            Mamoru, Masaaki, Masahiro, Masaki, Masao, Masaru, Masashi, Masato, Masayuki,
            Michio, Minato, Minoru, Mitsuo, Mitsuru, Naoki, Naoto, Nobuhiro, Nobuo, Nobuyuki,
            Noboru, Norio, Osamu, Ren, Riku, Ritsu, Ryo, Ryohei, Ryoma, Ryota, Ryuichi, Ryuji,
            Ryunosuke, Saburo, Sadao, Satoru, Satoshi, Seiji, Shigeru, Shin, Shinichi, Shingo,
            Shinji, Shinya, Shiro, Sho, Shohei, Shota, Shuichi, Shun, Shunsuke, Sosuke, Sota,
            Susumu, Tadashi, Taichi, Takahiro, Takao, Takashi, Takeo, Takeshi, Takumi, Takuya,
            Tamotsu, Taro, Tatsuya, Teruo, Tetsuya, Tomoya, Tomoyuki, Toru, Toshiaki,
            Toshihiro, Toshio, Toshiyuki, Tsuyoshi, Wataru, Yamato, Yasuo, Yasushi, Yoichi,
            Yoshiaki, Yoshihiro, Yoshiki, Yoshinori, Yoshio, Yu, Yudai, Yuichi, Yuji, Yuma,
            Yusuke, Yuta, Yuto, Yutaka, Yuya
        """,
        "add_both": """
            Aoi, Chihiro, Hikaru, Hinata, Hiromi, Izumi, Jun, Kaoru, Kazumi, Kei, Makoto,
            Masami, Mizuki, Nao, Natsuki, Rei, Rin, Shinobu, Sora, Tsubasa, Yuki
        """,
        "add_surname": """
            Abe, Akiyama, Ando, Aoki, Arai, Chiba, Endo, Fujii, Fujimoto, Fujita, Fujiwara,
            Fukuda, Furukawa, Goto, Hamada, Hara, Harada, Hasegawa, Hashimoto, Hattori,
            Hayashi, Higuchi, Hirai, Hirano, Hirata, Hirose, Honda, Hoshino, Ichikawa,
            Igarashi, Ikeda, Imai, Inoue, Ishida, Ishii, Ishikawa, Ito, Iwasaki, Iwata,
            Kaneko, Kataoka, Kato, Kawaguchi, Kawakami, Kawamura, Kawasaki, Kikuchi, Kimura,
            Kinoshita, Kitamura, Kobayashi, Kojima, Komatsu, Kondo, Koyama, Kubo, Kubota,
            Kudo, Kuroda, Maeda, Maruyama, Masuda, Matsuda, Matsui, Matsumoto, Matsumura,
            Matsuo, Miura, Miyamoto, Miyata, Miyazaki, Mizuno, Mori, Morimoto, Morita,
            Murakami, Murata, Nagai, Nagata, Naito, Nakagawa, Nakajima, Nakamura, Nakano,
            Nakata, Nakayama, Nishida, Nishikawa, Nishimura, Noda, Noguchi, Nomura, Oda,
            Ogata, Ogawa, Okada, Okamoto, Okazaki, Ono, Onishi, Oshima, Ota, Otsuka, Ozawa,
            Saito, Sakai, Sakamoto, Sakurai, Sano, Sasaki, Sato, Sekiguchi, Shibata, Shimada,
            Shimizu, Sugawara, Sugimoto, Sugiyama, Suzuki, Takada, Takagi, Takahashi, Takano,
            Takayama, Takeda, Takeuchi, Tamura, Tanaka, Taniguchi, Tsuchiya, Tsuji, Uchida,
            Ueda, Ueno, Wada, Watanabe, Yamada, Yamaguchi, Yamamoto, Yamashita, Yamazaki,
            Yano, Yasuda, Yokoyama, Yoshida, Yoshikawa, Yoshimura
        """,
        "add_place": """
            Akita, Amagasaki, Aomori, Asahikawa, Atami, Beppu, Chiba, Fukui, Fukuoka,
            Fukushima, Gifu, Hakodate, Hakone, Hamamatsu, Himeji, Hiroshima, Ise, Izumo,
            Kagoshima, Kamakura, Kanazawa, Karuizawa, Kawasaki, Kitakyushu, Kobe, Kochi,
            Kofu, Kumamoto, Kurashiki, Kyoto, Matsue, Matsumoto, Matsuyama, Mito, Miyazaki,
            Morioka, Nagano, Nagasaki, Nagoya, Naha, Nara, Niigata, Nikko, Oita, Okayama,
            Onomichi, Osaka, Otaru, Otsu, Saga, Sapporo, Sasebo, Sendai, Shimonoseki,
            Shizuoka, Takamatsu, Takayama, Tokushima, Tokyo, Tottori, Toyama, Uji,
            Utsunomiya, Wakayama, Yamagata, Yokohama, Yokosuka,
            Aichi, Ehime, Gunma, Hokkaido, Honshu, Hyogo, Ibaraki, Iwate, Kagawa, Kansai,
            Kanto, Kyushu, Mie, Miyagi, Okinawa, Shiga, Shikoku, Shimane, Tochigi, Tohoku,
            Hida, Kiso, Shinano, Tsugaru, Noto, Izu
        """,
    },
    {
        # Vietnamese: faker's given names are the two syllables after the family name
        # (Bích Ngọc of Nguyễn Thị Bích Ngọc); they and the surnames and places are printed
        # without accents, as English-language books print them (Nguyen, Tran, Da Nang).
        # Names that read the same without accents (Ngọc Lan, Ngọc Lân) stay in one list.
        "name": "Vietnamese",
        "surname_first": True,
        "female": ["vi:female"], "male": ["vi:male"], "surname": ["vi:surname"],
        "place": ["vi:city", "vi:state"], "script": "vietnamese",
        "drop": {"Hồ Chí Minh": "the man's name: the city is in the list as Ho Chi Minh City",
                 "Nguyết Ánh": "misspelling of Nguyệt Ánh"},
        "drop_first": dict(
            {x: "a province's name, not a person's" for x in (
                "Bình Dương", "Bình Thuận", "Bình Định", "Lâm Đồng", "Kiên Giang",
                "Tiền Giang", "Phú Thọ", "Vĩnh Long", "Khánh Hòa", "Thái Nguyên")},
            **{x: "a word, not a name" for x in (
                "Xuân xanh", "Đồng Dao", "Giao Hưởng", "Huyền Thoại", "Hàm Ý", "Đơn Thuần",
                "Khuê Trung", "Khuyến Học", "Tài Nguyên", "Danh Nhân", "Thắng Cảnh",
                "Đồng Bằng", "Cao Nguyên", "Bình Dân", "Chung Thủy")},
            **{x: "a plant's name, not a person's" for x in (
                "Nhân Sâm", "Cam Thảo", "Ấu Lăng")},
            **{x: "a title, not a name" for x in ("Khoa Trưởng", "Vương Gia", "Thái Tổ")},
            **{x: "a place, not a name" for x in (
                "Hoàng Sa", "Trường Sa", "Sông Hương", "Hồ Bắc", "Hồ Nam", "Nam Phi",
                "Đông Dương", "Hoàn Kiếm", "Lâm Viên")},
            **{x: "one famous person's name" for x in (
                "Đại Hành", "Thường Kiệt", "Hưng Đạo", "Đình Chiểu", "Trường Chinh",
                "Quang Trung", "Đồng Khánh", "Nguyên Giáp", "Đắc Lộ")},
            **{x: "a character of a Chinese novel" for x in ("Triệu Mẫn", "Tiểu Bảo")},
            **{x: "not a plausible name" for x in ("Sông Hà", "Song Kê", "Thiên Thêu")},
            **{x: "not a plausible name: thất is to lose" for x in (
                "Thất Cương", "Thất Dũng", "Thất Thọ")},
            # Printed without accents these read as a given name and the surname Nguyen
            # or Tran, and a drawn full name would seem to hold two surnames.
            **{x: "reads as the surname Nguyen or Tran without its accents" for x in (
                "Bảo Trân", "Hoàng Nguyên", "Huyền Trân", "Liên Trân", "Nguyên Hồng",
                "Nguyên Thảo", "Như Trân", "Thanh Nguyên", "Thảo Nguyên", "Trân Châu",
                "Tâm Nguyên", "An Nguyên", "Bình Nguyên", "Huy Trân", "Hải Nguyên",
                "Khôi Nguyên", "Nguyên Bảo", "Nguyên Bổng", "Nguyên Giang", "Nguyên Hạnh",
                "Nguyên Khang", "Nguyên Khôi", "Nguyên Lộc", "Nguyên Nhân", "Nguyên Phong",
                "Nguyên Sử", "Nguyên Văn", "Nguyên Đan", "Nhân Nguyên", "Phúc Nguyên",
                "Phước Nguyên", "Thành Nguyên", "Trung Nguyên", "Tường Nguyên",
                "Đình Nguyên", "Đông Nguyên")},
            **{"Nguyễn Hải An": "holds the surname Nguyễn",
               "Bích Nhã": "a woman's name, filed among the men's",
               "Nhã Trang": "reads as the city Nha Trang without its accents"}),
        # The last row: surnames of the Tày, Thái, Dao and Hmong peoples of the north.
        "add_surname": """
            Âu, Bạch, Bành, Cấn, Cao, Châu, Chế, Chiêm, Chu, Chử, Chung, Cù, Cung,
            Danh, Diệp, Doãn, Dư, Đàm, Đậu, Đới, Đồng, Giang, Giáp, Hàn, Hầu, Hồng,
            Hứa, Huỳnh, Kha, Khổng, Khuất, Khúc, Khương, Kiều, Kim, La, Lã, Lại,
            Liễu, Lữ, Lục, Lương, Lưu, Mã, Mạc, Mạch, Mạnh, Nghiêm, Ngụy, Nhâm,
            Nhan, Nhữ, Ninh, Ông, Phí, Phó, Phù, Phương, Quách, Quan, Quản, Sầm,
            Sơn, Tạ, Tào, Tất, Thạch, Thái, Thẩm, Thân, Thiều, Thiệu, Tiết, Tiêu,
            Tôn, Tống, Triệu, Trình, Từ, Ung, Văn, Vạn, Vi, Viên, Võ, Vưu,
            Bế, Nông, Lò, Cầm, Quàng, Tòng, Bàn, Giàng, Sùng, Thào, Lầu, Vàng
        """,
        "add_place": """
            Saigon, Chợ Lớn, Hội An, Sa Pa, Đà Lạt, Hạ Long, Phú Quốc, Mũi Né, Châu Đốc,
            Hà Tiên, Rạch Giá, Đồng Hới, Tam Kỳ, Pleiku, Bảo Lộc, Tuy Hòa, Cao Lãnh, Sa Đéc,
            Điện Biên Phủ, Côn Đảo, Cát Bà, Mai Châu, Mộc Châu, Bắc Hà, Phong Nha, Hòn Gai
        """,
    },
]
